/*
 * Places the object on a sine around its starting position, from the clock rather than the last
 * frame, so errors do not add up.
 */
#include "frontend/behaviours/OscillateMove.h"

namespace Garvek {

void OscillateMove::Describe(Fields<OscillateMove>& fields) {
    fields.Add("axis", &OscillateMove::axis)
        .Add("speed", &OscillateMove::speed)
        .Add("magnitude", &OscillateMove::magnitude);
}

void OscillateMove::OnFrame() {
    // At speed 5 a full swing takes 2π / 5, about 1.26 seconds.
    transform().SetLocalPosition(startingPos + DirectionOf(axis) * magnitude * std::sin(speed * Time::Now()));
}

}  // namespace Garvek
