#pragma once
// The system's special folders, mapped to the XDG folders of this desktop.
// Paths come back without a trailing separator; nothing is created.

#include <QtCore/QString>

namespace vsm::win {

// The identifiers the program asks for, numbered as the original platform numbers them.
inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005; // documents
inline constexpr int CSIDL_MYMUSIC = 0x000D;
inline constexpr int CSIDL_MYVIDEO = 0x000E;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_FONTS = 0x0014;
inline constexpr int CSIDL_TEMPLATES = 0x0015;
inline constexpr int CSIDL_APPDATA = 0x001A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int CSIDL_INTERNET_CACHE = 0x0020;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int CSIDL_WINDOWS = 0x0024;
inline constexpr int CSIDL_SYSTEM = 0x0025;
inline constexpr int CSIDL_PROGRAM_FILES = 0x0026;
inline constexpr int CSIDL_MYPICTURES = 0x0027;
inline constexpr int CSIDL_PROFILE = 0x0028;
inline constexpr int CSIDL_COMMON_DOCUMENTS = 0x002E;

// The folder of that identifier; empty for an identifier without a folder here.
//   desktop                      XDG desktop folder
//   documents (own and common)   XDG documents folder
//   music, videos, pictures      the XDG folders of each
//   application data (roaming,
//   local and common)            $XDG_DATA_HOME (default ~/.local/share)
//   internet cache               $XDG_CACHE_HOME (default ~/.cache)
//   templates                    XDG templates folder
//   fonts                        ~/.local/share/fonts
//   profile                      $HOME
//   program files                the folder of the running program
// The system folders (Windows, System) have none.
QString DossierSpecial(int ACSIDL);

// $XDG_CONFIG_HOME (default ~/.config), $XDG_DATA_HOME (default ~/.local/share).
QString DossierConfiguration();
QString DossierDonnees();
// The user's home folder ($HOME, else the password database's entry).
QString DossierPersonnel();

// The temporary folder: the first of $TMPDIR, $TEMP and $TMP that names an
// existing folder, else the system's temporary folder ("/tmp"). Never the root
// of the file system because a variable is unset or empty.
QString DossierTemporaire();

} // namespace vsm::win
