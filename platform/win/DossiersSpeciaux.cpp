#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vsm::win {

namespace {

QString Variable(const char* ANom) {
    const char* v = std::getenv(ANom);
    return v ? QFile::decodeName(v) : QString();
}

QString SansSeparateurFinal(QString AChemin) {
    while (AChemin.size() > 1 && AChemin.endsWith(u'/'))
        AChemin.chop(1);
    return AChemin;
}

// An XDG base folder: the variable when it holds an absolute path (the
// XDG rules ignore relative ones), else the default under the home folder.
QString DossierXdg(const char* AVariable, const char* ADefaut) {
    const QString v = Variable(AVariable);
    if (!v.isEmpty() && QDir::isAbsolutePath(v))
        return SansSeparateurFinal(v);
    return DossierPersonnel() + u'/' + QLatin1String(ADefaut);
}

QString Standard(QStandardPaths::StandardLocation AGenre) {
    return SansSeparateurFinal(QStandardPaths::writableLocation(AGenre));
}

QString DossierProgramme() {
    if (QCoreApplication::instance())
        return SansSeparateurFinal(QCoreApplication::applicationDirPath());
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return SansSeparateurFinal(QFileInfo(exe.symLinkTarget()).absolutePath());
}

} // namespace

QString DossierPersonnel() {
    const QString home = Variable("HOME");
    if (!home.isEmpty())
        return SansSeparateurFinal(home);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return SansSeparateurFinal(QFile::decodeName(pw->pw_dir));
    return QDir::rootPath();
}

QString DossierConfiguration() { return DossierXdg("XDG_CONFIG_HOME", ".config"); }
QString DossierDonnees() { return DossierXdg("XDG_DATA_HOME", ".local/share"); }

QString DossierSpecial(int ACSIDL) {
    switch (ACSIDL) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return Standard(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL:
    case CSIDL_COMMON_DOCUMENTS:
        return Standard(QStandardPaths::DocumentsLocation);
    case CSIDL_MYMUSIC:
        return Standard(QStandardPaths::MusicLocation);
    case CSIDL_MYVIDEO:
        return Standard(QStandardPaths::MoviesLocation);
    case CSIDL_MYPICTURES:
        return Standard(QStandardPaths::PicturesLocation);
    case CSIDL_TEMPLATES:
        return Standard(QStandardPaths::TemplatesLocation);
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA:
        return DossierDonnees();
    case CSIDL_INTERNET_CACHE:
        return DossierXdg("XDG_CACHE_HOME", ".cache");
    case CSIDL_FONTS:
        return DossierDonnees() + QStringLiteral("/fonts");
    case CSIDL_PROFILE:
        return DossierPersonnel();
    case CSIDL_PROGRAM_FILES:
        return DossierProgramme();
    default:
        return QString();
    }
}

QString DossierTemporaire() {
    for (const char* nom : {"TMPDIR", "TEMP", "TMP"}) {
        const QString v = Variable(nom);
        if (v.isEmpty() || !QDir::isAbsolutePath(v))
            continue;
        const QFileInfo info(v);
        if (info.isDir())
            return SansSeparateurFinal(QDir::cleanPath(v));
    }
    return QStringLiteral("/tmp");
}

} // namespace vsm::win
