// The user's runtime directory, for a process started without XDG_RUNTIME_DIR (from su, a
// plain ssh login, cron). Qt looks into that directory whatever the program does (for a
// sandbox marker); without one it makes up /tmp/runtime-USER, creating it, and looks the
// user's name up through glibc's name service, which tries the nscd socket.
#pragma once

namespace labguide {

// Call before the application object exists. Where XDG_RUNTIME_DIR is not set, sets it to
// a directory that already is the user's own and private (owned by the user, mode 0700, as
// Qt requires): the session's /run/user/UID if there is one, else the home directory if it
// is private. Nothing is created, and nothing is looked up by name; where neither exists,
// nothing changes.
void useExistingRuntimeDirectory();

} // namespace labguide
