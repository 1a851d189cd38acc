"""Synthesises every sound effect and piece of music in content/sounds."""
