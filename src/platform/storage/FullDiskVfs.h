#pragma once

namespace rz {

// Makes every database that is opened from now on pass through a layer that fails the writes of those on
// Files::FullDisk(), with the answers that SQLite's own files give on a full disk. Any thread; once is enough.
void UseFullDiskVfs();

} // namespace rz
