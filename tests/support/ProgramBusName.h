// Who holds the running program's name on the session bus.
#pragma once

[[nodiscard]] bool programNameOwned();

// The owner's process id; 0 when nobody holds the name.
[[nodiscard]] unsigned programNameOwner();
