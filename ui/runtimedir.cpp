#include "ui/runtimedir.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace labguide {

void useExistingRuntimeDirectory()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = geteuid();
    auto isPrivateOwnDirectory = [uid](const QByteArray &path) {
        struct stat s {};
        return !path.isEmpty() && ::stat(path.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == uid
               && (s.st_mode & 07777) == 0700;
    };
    for (const QByteArray &candidate : {"/run/user/" + QByteArray::number(uid), qgetenv("HOME")})
        if (isPrivateOwnDirectory(candidate)) {
            qputenv("XDG_RUNTIME_DIR", candidate);
            return;
        }
#endif
}

} // namespace labguide
