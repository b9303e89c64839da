#include "core/system/Fichiers.h"

#include "platform/win/DossiersSpeciaux.h"
#include "platform/win/FichierPartage.h"
#include "platform/win/Volumes.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vsm {

namespace {

// Where ModifierDateDeCreationDuFichier keeps a creation time the file system cannot take.
constexpr const char* kAttributCreation = "user.vesmarin.creation";

constexpr double kJoursAvant1970 = 25569.0;
constexpr double kMsParJour = 86400000.0;

TDateTime VersDateHeure(const QDateTime& AInstant) {
    const QDateTime local = AInstant.toLocalTime();
    // The wall-clock time, as days since 1899-12-30.
    const QDateTime mur(local.date(), local.time(), Qt::UTC);
    return kJoursAvant1970 + double(mur.toMSecsSinceEpoch()) / kMsParJour;
}

QDateTime DepuisDateHeure(TDateTime AValeur) {
    const auto ms = qint64((AValeur - kJoursAvant1970) * kMsParJour + (AValeur >= kJoursAvant1970 ? 0.5 : -0.5));
    const QDateTime mur = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return QDateTime(mur.date(), mur.time(), Qt::LocalTime);
}

bool EstSeparateur(QChar c) { return c == u'/' || c == u'\\'; }

bool APartieDossier(const QString& APath) { return APath.contains(u'/') || APath.contains(u'\\'); }

bool EstAbsolu(const QString& APath) {
    if (APath.startsWith(u'/') || APath.startsWith(QLatin1String("\\\\")))
        return true;
    return APath.size() >= 2 && APath.at(1) == u':' && APath.at(0).isLetter();
}

QString NomDuChemin(const QString& APath) {
    qsizetype i = APath.size();
    while (i > 0 && !EstSeparateur(APath.at(i - 1)))
        --i;
    return APath.mid(i);
}

QString DossierDuChemin(const QString& APath) {
    qsizetype i = APath.size();
    while (i > 0 && !EstSeparateur(APath.at(i - 1)))
        --i;
    return APath.left(i);
}

QString CheminComplet(const QString& APath) { return QDir::cleanPath(QFileInfo(APath).absoluteFilePath()); }

struct TEntree {
    QString Nom;
    bool Dossier = false; // a real folder, not a link to one
    bool Lien = false;
};

// The entries of a folder except "." and "..", in name order (case ignored);
// false when it cannot be listed.
bool Lister(const QString& ADossier, std::vector<TEntree>& AEntrees) {
    AEntrees.clear();
    DIR* d = ::opendir(QFile::encodeName(ADossier).constData());
    if (!d)
        return false;
    while (const dirent* e = ::readdir(d)) {
        const QString nom = QFile::decodeName(e->d_name);
        if (nom == QLatin1String(".") || nom == QLatin1String(".."))
            continue;
        struct stat s {};
        const QByteArray chemin = QFile::encodeName(ADossier + u'/' + nom);
        TEntree entree;
        entree.Nom = nom;
        if (::lstat(chemin.constData(), &s) == 0) {
            entree.Lien = S_ISLNK(s.st_mode);
            entree.Dossier = S_ISDIR(s.st_mode);
            struct stat cible {};
            // A link to a folder counts as a folder entry, but is never walked into.
            if (entree.Lien && ::stat(chemin.constData(), &cible) == 0 && S_ISDIR(cible.st_mode))
                entree.Dossier = true;
        }
        AEntrees.push_back(entree);
    }
    ::closedir(d);
    std::sort(AEntrees.begin(), AEntrees.end(), [](const TEntree& a, const TEntree& b) {
        const int c = a.Nom.compare(b.Nom, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.Nom < b.Nom;
    });
    return true;
}

QString Joindre(const QString& ADossier, const QString& ANom) {
    if (ADossier.isEmpty())
        return ANom;
    return EstSeparateur(ADossier.back()) ? QString(ADossier + ANom) : QString(ADossier + u'/' + ANom);
}

// The first entry matching the path, whose name may hold a mask.
bool PremiereEntree(const QString& APath, QFileInfo& AInfo) {
    const QString nom = NomDuChemin(APath);
    if (nom.isEmpty())
        return false;
    if (!nom.contains(u'*') && !nom.contains(u'?')) {
        AInfo = QFileInfo(APath);
        return AInfo.exists() || AInfo.isSymLink();
    }
    QString dossier = DossierDuChemin(APath);
    std::vector<TEntree> entrees;
    if (!Lister(dossier.isEmpty() ? QStringLiteral(".") : dossier, entrees))
        return false;
    for (const TEntree& e : entrees)
        if (TDirectory::CorrespondMasque(e.Nom, nom)) {
            AInfo = QFileInfo(Joindre(dossier, e.Nom));
            return true;
        }
    return false;
}

// The text of a variable when it is set and not empty.
bool Variable(const QString& ANom, QString& AValeur) {
    const QByteArray v = qgetenv(ANom.toLocal8Bit().constData());
    if (v.isEmpty())
        return false;
    AValeur = QFile::decodeName(v);
    return true;
}

// The value given to the usual variables of the original platform when they are not set.
bool VariableParDefaut(const QString& ANom, QString& AValeur) {
    const QString nom = ANom.toUpper();
    if (nom == QLatin1String("TEMP") || nom == QLatin1String("TMP"))
        AValeur = win::DossierTemporaire();
    else if (nom == QLatin1String("APPDATA") || nom == QLatin1String("LOCALAPPDATA") ||
             nom == QLatin1String("PROGRAMDATA") || nom == QLatin1String("ALLUSERSPROFILE"))
        AValeur = win::DossierDonnees();
    else if (nom == QLatin1String("USERPROFILE"))
        AValeur = win::DossierPersonnel();
    else
        return false;
    return true;
}

bool Supprimer(const QString& AChemin, const TEntree& AEntree) {
    if (AEntree.Dossier && !AEntree.Lien)
        return TDirectory::Delete(AChemin, true);
    return ::unlink(QFile::encodeName(AChemin).constData()) == 0;
}

// Matching of a name against a mask with "*" and "?", letter case ignored.
bool Masque(const QString& ANom, qsizetype i, const QString& AMasque, qsizetype j) {
    while (j < AMasque.size()) {
        const QChar m = AMasque.at(j);
        if (m == u'*') {
            while (j < AMasque.size() && AMasque.at(j) == u'*')
                ++j;
            if (j == AMasque.size())
                return true;
            for (qsizetype k = i; k <= ANom.size(); ++k)
                if (Masque(ANom, k, AMasque, j))
                    return true;
            return false;
        }
        if (i >= ANom.size())
            return false;
        if (m != u'?' && m.toCaseFolded() != ANom.at(i).toCaseFolded())
            return false;
        ++i;
        ++j;
    }
    return i == ANom.size();
}

bool CopierArbre(const QString& ASource, const QString& ADestination, const TDirectory::TypeProgression& AProgression,
                 bool AAvecVides, int AProfondeur) {
    std::vector<TEntree> entrees;
    if (AProfondeur > 256 || !Lister(ASource, entrees))
        return false;
    bool ok = true;
    for (const TEntree& e : entrees) {
        const QString source = Joindre(ASource, e.Nom);
        if (!e.Dossier) {
            if (!TDirectory::CreateDirectory(ADestination)) {
                ok = false;
                continue;
            }
            const QString cible = Joindre(ADestination, e.Nom);
            if (!QFileInfo::exists(cible) && !QFileInfo(cible).isSymLink() && !QFile::copy(source, cible))
                ok = false;
            if (AProgression)
                AProgression();
        } else if (!e.Nom.startsWith(u'.') && !e.Lien) {
            if (AAvecVides && !TDirectory::CreateDirectory(ADestination))
                ok = false;
            ok = CopierArbre(source, Joindre(ADestination, e.Nom), AProgression, AAvecVides, AProfondeur + 1) && ok;
        }
    }
    return ok;
}

int CompterFichiers(const QString& ADossier, const QString& AFiltre, bool ASousDossiers, int AProfondeur) {
    std::vector<TEntree> entrees;
    if (AProfondeur > 256 || !Lister(ADossier, entrees))
        return 0;
    int n = 0;
    for (const TEntree& e : entrees) {
        if (!TDirectory::CorrespondMasque(e.Nom, AFiltre))
            continue;
        if (!e.Dossier)
            ++n;
        else if (ASousDossiers && !e.Lien && !e.Nom.startsWith(u'.'))
            n += CompterFichiers(Joindre(ADossier, e.Nom), AFiltre, true, AProfondeur + 1);
    }
    return n;
}

bool LectureSeule(const QString& ADossier, bool ALectureSeule, const QString& AFiltre, int AProfondeur) {
    std::vector<TEntree> entrees;
    if (AProfondeur > 256 || !Lister(ADossier, entrees))
        return false;
    for (const TEntree& e : entrees) {
        if (!TDirectory::CorrespondMasque(e.Nom, AFiltre))
            continue;
        const QString chemin = Joindre(ADossier, e.Nom);
        if (e.Lien)
            continue;
        if (e.Dossier) {
            if (!LectureSeule(chemin, ALectureSeule, QStringLiteral("*.*"), AProfondeur + 1))
                return false;
            continue;
        }
        const QByteArray c = QFile::encodeName(chemin);
        struct stat s {};
        if (::stat(c.constData(), &s) != 0)
            return false;
        const mode_t mode = ALectureSeule ? (s.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (s.st_mode | S_IWUSR);
        if (::chmod(c.constData(), mode & 07777) != 0)
            return false;
    }
    return true;
}

QString SansCaracteres(const QString& ATexte, const QString& AInterdits, QChar ARemplacement) {
    QString r = ATexte;
    for (QChar& c : r)
        if (AInterdits.contains(c))
            c = ARemplacement;
    return r;
}

} // namespace

// ---- TPath ----

QString TPath::RelatifConfine(const QString& APath) {
    QString chemin = APath;
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (chemin.isEmpty() || chemin.startsWith(QLatin1Char('/')) || chemin.contains(QLatin1Char(':')))
        return QString();
    for (const QString& partie : chemin.split(QLatin1Char('/')))
        if (partie == QLatin1String(".."))
            return QString();
    return chemin;
}

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand) {
    QString r;
    if (ADirectory.isEmpty() || EstAbsolu(AFileName))
        r = AFileName;
    else
        r = EstSeparateur(ADirectory.back()) ? QString(ADirectory + AFileName) : QString(ADirectory + u'/' + AFileName);
    return AExpand ? CheminComplet(r) : r;
}

bool TPath::Exists(const QString& APath) { return !APath.isEmpty() && QFileInfo::exists(APath); }

bool TPath::Correspondent(const QString& APath1, const QString& APath2) {
    QString a, b;
    if (APartieDossier(APath1) && APartieDossier(APath2)) {
        a = CheminComplet(APath1);
        b = CheminComplet(APath2);
    } else {
        a = NomDuChemin(APath1);
        b = NomDuChemin(APath2);
    }
    const qsizetype la = a.size(), lb = b.size();
    qsizetype i = 0;
    for (;; ++i) {
        const bool etoileA = i < la && a.at(i) == u'*';
        const bool etoileB = i < lb && b.at(i) == u'*';
        if (etoileA || etoileB)
            break;
        if (i >= la || i >= lb)
            return la == lb;
        if (a.at(i) != b.at(i) && a.at(i) != u'?' && b.at(i) != u'?')
            return false;
    }
    // A star: the rest must match from the end, up to a star on either side.
    for (qsizetype k = 1;; ++k) {
        const qsizetype ia = la - k, ib = lb - k;
        const bool etoileA = ia >= 0 && a.at(ia) == u'*';
        const bool etoileB = ib >= 0 && b.at(ib) == u'*';
        if (etoileA || etoileB)
            return true;
        if (ia < 0 || ib < 0)
            return false;
        if (a.at(ia) != b.at(ib) && a.at(ia) != u'?' && b.at(ib) != u'?')
            return false;
    }
}

QString TPath::SubstituerVariablesDEnvironnement(const QString& APath) {
    QString r;
    qsizetype i = 0;
    while (i < APath.size()) {
        const qsizetype debut = APath.indexOf(u'%', i);
        if (debut < 0) {
            r += APath.mid(i);
            break;
        }
        const qsizetype fin = APath.indexOf(u'%', debut + 1);
        if (fin < 0) {
            r += APath.mid(i);
            break;
        }
        r += APath.mid(i, debut - i);
        const QString nom = APath.mid(debut + 1, fin - debut - 1);
        QString valeur;
        if (!nom.isEmpty() && (Variable(nom, valeur) || VariableParDefaut(nom, valeur))) {
            r += valeur;
            i = fin + 1;
        } else {
            // Not a variable: the first "%" stays, the second may open one.
            r += APath.mid(debut, fin - debut);
            i = fin;
        }
    }
    return r;
}

QString TPath::CheminTemporaire() {
    const QString d = win::DossierTemporaire();
    return d.endsWith(u'/') ? d : d + u'/';
}

// ---- TFile ----

bool TFile::Delete(const QString& APath) {
    const QFileInfo info(APath);
    if (info.isDir() && !info.isSymLink())
        return false;
    return ::unlink(QFile::encodeName(APath).constData()) == 0;
}

bool TFile::Exists(const QString& APath) {
    const QFileInfo info(APath);
    return !APath.isEmpty() && info.exists() && !info.isDir();
}

bool TFile::SameFile(const QString& APath1, const QString& APath2) {
    win::TFichierPartage f1, f2;
    const uint16_t mode = win::fmOpenRead | win::fmShareDenyNone;
    if (!f1.Ouvrir(APath1, mode) || !f2.Ouvrir(APath2, mode))
        return false;
    struct stat s1 {
    }, s2{};
    if (::fstat(f1.Descripteur(), &s1) != 0 || ::fstat(f2.Descripteur(), &s2) != 0 || s1.st_size != s2.st_size)
        return false;
    // Compared piece by piece rather than read whole into memory.
    std::vector<char> t1(64 * 1024), t2(64 * 1024);
    for (;;) {
        const ssize_t n1 = ::read(f1.Descripteur(), t1.data(), t1.size());
        if (n1 < 0)
            return false;
        if (n1 == 0)
            return true;
        ssize_t n2 = 0;
        while (n2 < n1) {
            const ssize_t n = ::read(f2.Descripteur(), t2.data() + n2, size_t(n1 - n2));
            if (n <= 0)
                return false;
            n2 += n;
        }
        if (std::memcmp(t1.data(), t2.data(), size_t(n1)) != 0)
            return false;
    }
}

TDateTime TFile::CreationTime(const QString& APath) {
    QFileInfo info;
    if (!PremiereEntree(APath, info))
        return 0;
    char tampon[32] = {};
    const ssize_t n = ::getxattr(QFile::encodeName(info.absoluteFilePath()).constData(), kAttributCreation, tampon,
                                 sizeof(tampon) - 1);
    if (n > 0) {
        bool ok = false;
        const qint64 ms = QByteArray(tampon, n).toLongLong(&ok);
        if (ok)
            return VersDateHeure(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    }
    const QDateTime naissance = info.birthTime();
    return VersDateHeure(naissance.isValid() ? naissance : info.lastModified());
}

TDateTime TFile::LastWriteTime(const QString& APath) {
    QFileInfo info;
    if (!PremiereEntree(APath, info))
        return 0;
    return VersDateHeure(info.lastModified());
}

int64_t TFile::GetSize(const QString& APath) {
    QFileInfo info;
    if (!PremiereEntree(APath, info))
        return 0;
    return info.isDir() ? 0 : info.size();
}

QString TFile::ReplaceIllegalChars(const QString& APath, QChar AReplaceTo, const QString& AExtraIllegal) {
    return SansCaracteres(APath, QStringLiteral("\\/:*?\"<>|") + AExtraIllegal, AReplaceTo);
}

QString TFile::ExactFileCase(const QString& APath) {
    const QString nom = NomDuChemin(APath);
    if (nom.isEmpty())
        return QString();
    QString dossier = DossierDuChemin(APath);
    dossier = CheminComplet(dossier.isEmpty() ? QStringLiteral(".") : dossier);
    std::vector<TEntree> entrees;
    if (!Lister(dossier, entrees))
        return QString();
    const TEntree* trouvee = nullptr;
    for (const TEntree& e : entrees) {
        if (e.Nom == nom) {
            trouvee = &e;
            break;
        }
        if (!trouvee && e.Nom.compare(nom, Qt::CaseInsensitive) == 0)
            trouvee = &e;
    }
    return trouvee ? Joindre(dossier, trouvee->Nom) : QString();
}

QString TFile::ExpandName(const QString& APath) {
    if (APartieDossier(APath))
        return APath;
    return Joindre(QDir::currentPath(), APath);
}

void TFile::ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime aDateCreation) {
    win::TFichierPartage f;
    if (!f.Ouvrir(ANomFichier, win::fmOpenWrite | win::fmShareDenyWrite))
        return;
    // The file system keeps no settable creation time: it is kept beside the
    // file's data, where CreationTime reads it back.
    const QByteArray ms = QByteArray::number(DepuisDateHeure(aDateCreation).toMSecsSinceEpoch());
    ::fsetxattr(f.Descripteur(), kAttributCreation, ms.constData(), size_t(ms.size()), 0);
}

bool TFile::DroitReelDEcrireDansRepertoire(const QString& APathRep) {
    const QString nom = Joindre(APathRep, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    const QByteArray c = QFile::encodeName(nom);
    const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ferme = ::close(fd) == 0;
    return ::unlink(c.constData()) == 0 && ferme;
}

bool TFile::EstCheminUNC(const QString& APathRep) {
    return APathRep.startsWith(QLatin1String("\\\\")) || APathRep.startsWith(QLatin1String("//"));
}

QString TFile::NomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension) {
    QString dossier = APathRep.isEmpty() ? TPath::CheminTemporaire() : APathRep;
    if (!EstSeparateur(dossier.back()))
        dossier += u'/';
    // The prefix and the extension are names, never paths.
    const QString prefixe = SansCaracteres(APrefixe, QStringLiteral("/\\"), u'_');
    QString extension =
        SansCaracteres(AExtension.isEmpty() ? QStringLiteral(".tmp") : AExtension, QStringLiteral("/\\"), u'_');
    if (!extension.startsWith(u'.'))
        extension.prepend(u'.');
    QByteArray modele = QFile::encodeName(dossier + prefixe + QStringLiteral("XXXXXX") + extension);
    const QByteArray suffixe = QFile::encodeName(extension);
    const int fd = ::mkstemps(modele.data(), int(suffixe.size()));
    if (fd < 0)
        return QString();
    ::close(fd);
    return QFile::decodeName(modele);
}

// ---- TDirectory ----

bool TDirectory::CreateDirectory(const QString& APath) {
    return !APath.isEmpty() && QDir().mkpath(APath) && QFileInfo(APath).isDir();
}

bool TDirectory::Exists(const QString& APath) { return !APath.isEmpty() && QFileInfo(APath).isDir(); }

bool TDirectory::Delete(const QString& APath, bool ARecursive) {
    bool resultat = true;
    if (ARecursive)
        resultat = DeleteContent(APath, QStringLiteral("*.*"));
    if (::rmdir(QFile::encodeName(APath).constData()) != 0)
        return false;
    return resultat;
}

bool TDirectory::DeleteContent(const QString& APath, const QString& AFiltre) {
    std::vector<TEntree> entrees;
    if (!Lister(APath, entrees))
        return true;
    for (const TEntree& e : entrees)
        if (CorrespondMasque(e.Nom, AFiltre) && !Supprimer(Joindre(APath, e.Nom), e))
            return false;
    return true;
}

bool TDirectory::CopyDirectory(const QString& APath, const QString& APathDest, const TypeProgression& AProgression,
                               bool AAvecRecopieDesRepertoireVide) {
    return CopierArbre(APath, APathDest, AProgression, AAvecRecopieDesRepertoireVide, 0);
}

QStringList TDirectory::GetDirectories(const QString& APath) {
    QStringList r;
    std::vector<TEntree> entrees;
    Lister(APath, entrees);
    for (const TEntree& e : entrees)
        if (e.Dossier && !e.Nom.startsWith(u'.'))
            r.append(e.Nom);
    return r;
}

QStringList TDirectory::GetFiles(const QString& APath, const QString& AMasque, bool UniquementLesFichiers) {
    QStringList r;
    std::vector<TEntree> entrees;
    Lister(APath, entrees);
    for (const TEntree& e : entrees) {
        if (!CorrespondMasque(e.Nom, AMasque))
            continue;
        if (!e.Dossier || (!UniquementLesFichiers && !e.Nom.startsWith(u'.')))
            r.append(e.Nom);
    }
    return r;
}

int TDirectory::FilesCount(const QString& APath) { return CompterFichiers(APath, QStringLiteral("*.*"), false, 0); }

int TDirectory::AllFilesCount(const QString& APath, const QString& AFiltre, bool AvecSousRepertoire) {
    return CompterFichiers(APath, AFiltre, AvecSousRepertoire, 0);
}

QString TDirectory::SpecialFolder(int ACSIDL_Folder, void*) { return win::DossierSpecial(ACSIDL_Folder); }

QString TDirectory::DeleteDirectoryUnauthorizedChar(const QString& ADirectoryName) {
    return SansCaracteres(ADirectoryName, QStringLiteral("\\/:*?\"<>|"), u'_');
}

bool TDirectory::SetReadOnly(const QString& APath, bool AReadOnly, const QString& AFiltre) {
    return LectureSeule(APath, AReadOnly, AFiltre, 0);
}

bool TDirectory::CorrespondMasque(const QString& ANom, const QString& AMasque) {
    if (AMasque == QLatin1String("*.*") || AMasque == QLatin1String("*"))
        return true;
    // "nom.*" also takes a name without extension, as the original platform does.
    if (AMasque.endsWith(QLatin1String(".*")) && Masque(ANom, 0, AMasque.chopped(2), 0))
        return true;
    return Masque(ANom, 0, AMasque, 0);
}

// ---- TDisqueInfos ----

TDisqueInfos::TDisqueInfos(const QString& AStrLecteurOrPath) : FStrLecteur(LecteurDuChemin(AStrLecteurOrPath)) {}

EDiskStatus TDisqueInfos::GetStatutDisque(QString* AMessage) const {
    return GetStatutDisque(FStrLecteur, AMessage, true);
}
uint32_t TDisqueInfos::GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }
bool TDisqueInfos::LeDisqueEstPret(QString* AMessage) const { return LeDisqueEstPret(FStrLecteur, AMessage, true); }

QString TDisqueInfos::LecteurDuChemin(const QString& APath) {
    win::TInfosVolume infos;
    if (win::VolumeDuChemin(CheminComplet(APath.isEmpty() ? QStringLiteral(".") : APath), infos))
        return infos.PointMontage;
    return QStringLiteral("/");
}

EDiskStatus TDisqueInfos::StatutDeErreur(int AErreur) {
    switch (AErreur) {
    case 0:
        return DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR:
        return DS_PathNotFound;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
        return DS_NoDiskInDrive;
    case EACCES:
    case EPERM:
        return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT:
        return DS_DiskIsFull;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
        return DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN:
        return DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
        return DS_DiskIsUnFormatted;
    case EROFS:
        return DS_DiskIsWriteProtected;
    default:
        return DS_UnKnown;
    }
}

QString TDisqueInfos::MessageDeStatut(EDiskStatus AStatut, const QString& AStrLecteur) {
    QString texte;
    switch (AStatut) {
    case DS_FileNotFound:
        texte = QStringLiteral("Le fichier spécifié est introuvable.");
        break;
    case DS_PathNotFound:
        texte = QStringLiteral("Le chemin d'accès spécifié est introuvable.");
        break;
    case DS_DiskIsEmpty:
        texte = QStringLiteral("Il n'y a plus de fichiers.");
        break;
    case DS_NoDiskInDrive:
        texte = QStringLiteral("Le périphérique n'est pas prêt.");
        break;
    case DS_DiskIsUnAccessible:
        texte = QStringLiteral("Accès refusé.");
        break;
    case DS_DiskIsFull:
        texte = QStringLiteral("Espace insuffisant sur le disque.");
        break;
    case DS_NetworkUnReachable:
        texte = QStringLiteral("Le réseau est inaccessible.");
        break;
    case DS_DiskIsCorrupted:
        texte = QStringLiteral("La structure du disque est altérée et illisible.");
        break;
    case DS_DiskIsUnFormatted:
        texte = QStringLiteral("Le volume ne contient pas de système de fichiers reconnu.");
        break;
    case DS_DiskIsWriteProtected:
        texte = QStringLiteral("Le support est protégé en écriture.");
        break;
    default:
        texte = QStringLiteral("Le disque est inaccessible.");
        break;
    }
    const QString lecteur = AStrLecteur.endsWith(u'/') ? AStrLecteur : AStrLecteur + u'/';
    return texte + QStringLiteral(" (%1)").arg(lecteur);
}

EDiskStatus TDisqueInfos::GetStatutDisque(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur) {
    const QString lecteur = AEstUnLecteur ? AStrLecteur : LecteurDuChemin(AStrLecteur);
    EDiskStatus statut;
    DIR* d = ::opendir(QFile::encodeName(lecteur).constData());
    if (!d) {
        statut = StatutDeErreur(errno);
    } else {
        statut = DS_DiskIsEmpty;
        errno = 0;
        while (const dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                statut = DS_DiskHasFiles;
                break;
            }
        }
        if (statut == DS_DiskIsEmpty && errno != 0)
            statut = StatutDeErreur(errno);
        ::closedir(d);
    }
    if (APtrMessage)
        *APtrMessage = statut == DS_DiskHasFiles ? QString() : MessageDeStatut(statut, lecteur);
    return statut;
}

uint32_t TDisqueInfos::GetTypeDisque(const QString& AStrLecteur, bool AEstUnLecteur) {
    return win::TypeVolume(AEstUnLecteur ? AStrLecteur : LecteurDuChemin(AStrLecteur));
}

bool TDisqueInfos::LeDisqueEstPret(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur) {
    switch (GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull:
        return true;
    default:
        return false;
    }
}

} // namespace vsm
