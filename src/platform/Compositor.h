// Whether a compositing manager runs, so that window opacity takes effect at all.
#pragma once

// True when the display's compositing-manager selection has an owner. False on other
// platforms (offscreen included), where fading a window would only delay it.
[[nodiscard]] bool isCompositingManagerRunning();
