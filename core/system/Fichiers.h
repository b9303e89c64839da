#pragma once
// The file system for the rest of the program: paths (TPath), one file
// (TFile), one folder and its tree (TDirectory) and the state of a volume
// (TDisqueInfos). Paths use "/"; a "\" is accepted wherever a separator is
// looked for. Nothing here raises for a missing file.
//
// Folder walks give their entries in name order (letter case ignored), skip
// "." and "..", and never follow a link to a folder: a link is removed or
// counted as an entry, never walked into. Masks use "*" and "?" without regard
// to letter case; "*.*" matches every name.

#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

namespace vsm {

using TDateTime = double;

class TPath : public TClasseNonInstanciable {
public:
    // AFileName alone when ADirectory is empty or AFileName is absolute ("/...",
    // a drive "C:" or a network "\\" prefix); otherwise ADirectory, one
    // separator, AFileName. With AExpand, the full path of the result.
    static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand = false);
    // A relative path read from a file or typed by a user, with "/" separators;
    // empty when it is absolute, names a drive or climbs out with "..".
    static QString RelatifConfine(const QString& APath);
    // A file or a folder exists there (links followed).
    static bool Exists(const QString& APath);
    // Exact comparison (case counts) where "?" on either side matches any one
    // character and a "*" on either side ends the matching: the characters
    // before it must match from the start, those after it from the end. Full
    // paths are compared when both have a folder part, else the file names.
    static bool Correspondent(const QString& APath1, const QString& APath2);
    // Expands %NAME% environment variables; an unknown one stays as written.
    // TEMP and TMP, when unset, give the temporary folder; APPDATA, LOCALAPPDATA,
    // PROGRAMDATA and ALLUSERSPROFILE the data folder; USERPROFILE the home folder.
    static QString SubstituerVariablesDEnvironnement(const QString& APath);
    // The temporary folder with its trailing separator.
    static QString CheminTemporaire();
};

class TFile : public TClasseNonInstanciable {
public:
    static bool Delete(const QString& APath);
    // A file (not a folder) exists there.
    static bool Exists(const QString& APath);
    // Both files can be read, have the same size and the same bytes.
    static bool SameFile(const QString& APath1, const QString& APath2);
    // Of the first entry matching APath (its name may hold "*" and "?"), in
    // local time; 0 when there is none. The creation time is the one set by
    // ModifierDateDeCreationDuFichier, else the file system's birth time when it
    // keeps one, else the last write time.
    static TDateTime CreationTime(const QString& APath);
    static TDateTime LastWriteTime(const QString& APath);
    static int64_t GetSize(const QString& APath);
    // Each of \/:*?"<>| and of AExtraIllegal replaced by AReplaceTo.
    static QString ReplaceIllegalChars(const QString& APath, QChar AReplaceTo,
                                       const QString& AExtraIllegal = QString());
    // The full folder of APath and the name of its entry as the disk spells it
    // (an exact match first, else one that differs only in letter case); empty
    // when there is no file name or no such entry.
    static QString ExactFileCase(const QString& APath);
    // APath when it has a folder part, else its full path in the current folder.
    static QString ExpandName(const QString& APath);
    // Records the creation time (local time) of a file that can be opened for
    // writing; does nothing otherwise.
    static void ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime aDateCreation);
    // An empty file named by a new GUID can be created in the folder and deleted.
    static bool DroitReelDEcrireDansRepertoire(const QString& APathRep);
    // The path starts with "\\" or "//".
    static bool EstCheminUNC(const QString& APathRep);
    // A new empty file, created exclusively in APathRep (the temporary folder
    // when empty) with a name made of APrefixe, six random characters and
    // AExtension (".tmp" when empty; a missing dot is added). The file exists
    // when the name is returned, so no other process can take that name.
    // Empty when it cannot be created.
    static QString NomFichierTemporaire(const QString& APathRep, const QString& APrefixe,
                                        const QString& AExtension = QString());
};

class TDirectory : public TClasseNonInstanciable {
public:
    // One step of a progress display (called once per copied file).
    using TypeProgression = std::function<void()>;

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const QString& APath);
    static bool Exists(const QString& APath);
    // With ARecursive, DeleteContent(APath, "*.*") first; then removes the
    // folder. False when the removal fails, else the result of DeleteContent.
    static bool Delete(const QString& APath, bool ARecursive);
    // Deletes the matching entries (folders with their content) in name order;
    // stops at the first failure and answers false.
    static bool DeleteContent(const QString& APath, const QString& AFiltre);
    // Copies the files of the tree into APathDest, never over an existing file,
    // creating each destination folder when its source folder holds a file (or,
    // with AAvecRecopieDesRepertoireVide, a sub-folder). Folders whose name
    // starts with "." are skipped. True when every copy succeeded (a file left
    // in place because it existed is not a failure).
    static bool CopyDirectory(const QString& APath, const QString& APathDest, const TypeProgression& AProgression,
                              bool AAvecRecopieDesRepertoireVide);
    // Names of the sub-folders whose name does not begin with ".".
    static QStringList GetDirectories(const QString& APath);
    // Names of the matching files and, unless UniquementLesFichiers, of the
    // matching sub-folders whose name does not begin with ".".
    static QStringList GetFiles(const QString& APath, const QString& AMasque, bool UniquementLesFichiers);
    static int FilesCount(const QString& APath);
    // Matching files, plus, with AvecSousRepertoire, those of every matching
    // sub-folder whose name does not begin with ".", counted the same way.
    static int AllFilesCount(const QString& APath, const QString& AFiltre, bool AvecSousRepertoire);
    // The special folder of that identifier (CSIDL_*); empty when there is none.
    static QString SpecialFolder(int ACSIDL_Folder, void* AHandle = nullptr);
    // Each of \/:*?"<>| replaced by "_".
    static QString DeleteDirectoryUnauthorizedChar(const QString& ADirectoryName);
    // Sets or clears the read-only state of the matching files, walking matching
    // folders with "*.*"; stops at the first failure and answers false.
    static bool SetReadOnly(const QString& APath, bool AReadOnly, const QString& AFiltre);

    // True when the name matches the mask ("*", "?", letter case ignored).
    static bool CorrespondMasque(const QString& ANom, const QString& AMasque);
};

enum EDiskStatus : uint8_t {
    DS_UnKnown,
    DS_Success,
    DS_FileNotFound,
    DS_PathNotFound,
    DS_DriveIsInvalid,
    DS_DiskHasFiles,
    DS_DiskIsEmpty,
    DS_NoDiskInDrive,
    DS_DiskIsUnAccessible,
    DS_DiskIsFull,
    DS_DiskIsCorrupted,
    DS_DiskIsUnFormatted,
    DS_DiskIsWriteProtected,
    DS_NetworkUnReachable,
};

// The state of a volume. The "drive" of a path is the mount point that holds it.
class TDisqueInfos {
public:
    explicit TDisqueInfos(const QString& AStrLecteurOrPath);

    const QString& StrLecteur() const { return FStrLecteur; }
    EDiskStatus GetStatutDisque(QString* AMessage = nullptr) const;
    uint32_t GetTypeDisque() const;
    bool LeDisqueEstPret(QString* AMessage = nullptr) const;

    // AEstUnLecteur false: AStrLecteur is any path and its drive is taken first.
    static EDiskStatus GetStatutDisque(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur);
    static uint32_t GetTypeDisque(const QString& AStrLecteur, bool AEstUnLecteur);
    static bool LeDisqueEstPret(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur);
    // The mount point that holds the path ("/" when the mount table cannot tell).
    static QString LecteurDuChemin(const QString& APath);
    // The status of a system error number met while listing a drive's root.
    static EDiskStatus StatutDeErreur(int AErreur);
    // The message of a status for the drive: the system's text, or "Le disque est
    // inaccessible." for an unknown state, followed by " (<drive>/)".
    static QString MessageDeStatut(EDiskStatus AStatut, const QString& AStrLecteur);

private:
    QString FStrLecteur;
};

} // namespace vsm
