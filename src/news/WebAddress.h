#pragma once

#include <QString>

// The one rule for which addresses from a news reply the program opens: an
// http:// or https:// address with a host, parsed the way the desktop opener
// parses it so that the check and the opening see the same scheme and host.
// Qt Core only: the publisher's data check links it too, so that no address
// it lets through is one the program refuses.
bool IsOpenableWebAddress(const QString& Address);
