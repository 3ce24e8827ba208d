#pragma once

#include <QString>

namespace wulff {

// The per-user data folder that --user-folder works in, or why there is none.
struct UserFolder {
  QString path;           // empty when there is none
  QString error_line;     // for standard error, in the command line's language
  QString error_message;  // the same in Japanese, for a message box
};

// Where the per-user data folder is, whether or not it exists yet. Its base must be an absolute
// path: XDG_DATA_HOME when that is one, else HOME, so that no folder is ever taken at the root or
// under the current folder by accident. Needs the program's name set on the QCoreApplication.
UserFolder find_user_folder();

// The per-user data folder, made when missing.
UserFolder make_user_folder();

}  // namespace wulff
