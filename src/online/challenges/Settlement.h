#pragma once

#include <string_view>
#include <vector>

namespace Engine {
class Component;
}

namespace Garvek {

struct Challenge;

namespace Settlement {

/// Books what a challenge owes the local player, once, and asks the backend on `host` to note it. A saved marker stands
/// in for the backend's note until that is confirmed.
void Settle(const Challenge& challenge, Engine::Component& host);

// The stake of an invitation that this game sends is booked once, when its reply or the challenge list shows that the
// backend has made it, whichever comes first. Until the list shows it answered, the game notes that it booked it, so
// that a cancel pays back exactly that. An older game noted nothing: an invitation of its own without a note counts
// as booked, as it did there.

/// Notes, on disk, an invitation about to be sent. A record that was sent before with the same terms keeps its uid, so
/// that the backend makes one challenge of both; any other is given a new uid.
void NoteInvitation(Challenge& challenge);
/// The backend has made the invitation under the uid that `NoteInvitation` gave it.
void BookInvitation(const Challenge& challenge);
/// The backend has cancelled the invitation: pays back its bid, unless that was never booked.
void PayBackCancelled(const Challenge& challenge);
/// Books the noted invitations that `listed` holds, and pays back those that it shows cancelled. `complete`: the list
/// is the backend's whole answer, so a noted invitation that it lacks, and that no request may still be making, was
/// never made.
void BookListedInvitations(const std::vector<Challenge>& listed, bool complete);

}  // namespace Settlement
}  // namespace Garvek
