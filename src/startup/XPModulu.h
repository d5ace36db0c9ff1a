#pragma once

// The toolkit styles its controls by itself; nothing has to be registered.
bool OrtakDenetimleriBaslat();
