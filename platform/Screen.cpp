/*
 * Records the latest resolution request before notifying the callback, if set.
 */
#include "platform/Screen.h"

namespace fab {

void Screen::request(Resolution r) {
    requested_ = r;
    if (onRequest_) onRequest_(r);
}

}  // namespace fab
