#pragma once

namespace pelorin {

class EscapedErrors;

// Opens the boxes of the errors waiting in `errors`, one for each: captioned
// with the application's title, with the stop icon and an OK button, modal
// to the window the user works in and centred over it, without a loop of
// their own, so the program goes on meanwhile. Call it from the event loop,
// never while an event is being delivered.
void OpenEscapedErrorBoxes(EscapedErrors& errors);

}  // namespace pelorin
