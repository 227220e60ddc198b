// File-system queries of the toolkit. check(path) answers a bit mask: 1 the
// path exists, 2 it is an existing folder, 4 it is an existing regular file;
// 0 for a path that does not exist, an empty path or a null one.
#pragma once

class WSCfileSystem {
 public:
  long check(const char* path) const;
};

WSCfileSystem* WSGIappFileSystem();
