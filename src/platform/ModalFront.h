#pragma once

// Keeps a modal dialog in front of the windows it blocks. Some compositors
// (sway, and other wlroots ones) raise and focus whatever window is clicked,
// so a click on the blocked main window puts it over its own dialog: the
// program then looks frozen, since the main window takes no input. When a
// blocked window gets the focus, the dialog asks for it back through the
// platform's own activation request (xdg-activation on Wayland), and on
// sway through its IPC as well (see BringToFront). The X11 platform already
// hands the focus on to the modal window by itself.
// Installing it twice changes nothing.
void KeepModalDialogsInFront();
