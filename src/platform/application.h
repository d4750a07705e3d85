// The Qt application that the library runs in: the host's, or one of our own.
#pragma once

namespace qv {

/// Makes an application object when the host has none: offscreen when there is no display.
void EnsureApplication();

/// False when nobody can see a window, so that nothing may wait for an answer.
bool HasDisplay();

/// Lets pending events run, so that windows repaint and a cancel button works during a long operation.
void ProcessMessages();
/// For a loop that would ask once per item: lets events run as ProcessMessages does, but at most once in a few
/// milliseconds, which is as often as a user can tell and spares a pass of the event loop per item.
void ProcessMessagesNowAndThen();

}  // namespace qv
