#include "platform/win/BaseDeRegistre.h"

#include "platform/win/DossiersSpeciaux.h"
#include "platform/win/FichierAtomique.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QMap>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace vsm::win {

inline constexpr LONG ERROR_KEY_DELETED = 1018;

struct TCleRegistre {
    int Racine;     // 0: local machine, 1: current user
    QString Chemin; // normalised, "" for the root itself
    DWORD Acces;
    bool Predefinie;
};

namespace {

TCleRegistre gMachine{0, QString(), KEY_ALL_ACCESS, true};
TCleRegistre gUtilisateur{1, QString(), KEY_ALL_ACCESS, true};

constexpr const char* kNomsRacines[2] = {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"};
constexpr const char* kEntete = "ORVANDEL-REGISTRE 1";
constexpr qint64 kTailleMaxFichier = 64 * 1024 * 1024;
constexpr int kProfondeurMax = 512;
constexpr DWORD kBitsEcriture =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | 0x0020 /* create link */ | 0x000D0000 /* delete, change rights or owner */;

struct TValeur {
    QString Nom;
    DWORD Type = REG_NONE;
    QByteArray Donnees;
};

struct TCle {
    QString Chemin;
    QList<TValeur> Valeurs;
};

// Keys by their lower-case path; the root is "".
using TMagasin = QMap<QString, TCle>;

struct TDossiers {
    std::mutex Verrou;
    QString Dossier[2];
};

TDossiers& Dossiers() {
    static TDossiers d;
    return d;
}

bool ValideRacine(HKEY ACle) { return ACle && (ACle->Racine == 0 || ACle->Racine == 1); }

QString Cle(const QString& AChemin) { return AChemin.toLower(); }

// Joins a sub-key to a key path; false for a name part too long or too deep a path.
bool Normaliser(const QString& ABase, const QString& ASousCle, QString& AResultat) {
    QStringList parties = ABase.isEmpty() ? QStringList() : ABase.split(u'\\');
    for (const QString& p : ASousCle.split(u'\\', Qt::SkipEmptyParts)) {
        if (p.size() > TailleMaxNomCle)
            return false;
        parties.append(p);
    }
    if (parties.size() > kProfondeurMax)
        return false;
    AResultat = parties.join(u'\\');
    return true;
}

QString FichierStore(int ARacine) {
    return DossierRegistre(ARacine == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER) + QStringLiteral("/Registre");
}

QByteArray Encoder(const QString& ATexte) { return ATexte.toUtf8().toPercentEncoding("\\"); }

bool EstHexa(const QByteArray& A) {
    for (char c : A)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return A.size() % 2 == 0;
}

LONG Charger(int ARacine, TMagasin& AMagasin) {
    AMagasin.clear();
    AMagasin.insert(QString(), TCle());
    QFile f(FichierStore(ARacine));
    if (!f.exists())
        return ERROR_SUCCESS;
    if (!f.open(QIODevice::ReadOnly))
        return f.error() == QFileDevice::PermissionsError ? ERROR_ACCESS_DENIED : ERROR_BADDB;
    if (f.size() > kTailleMaxFichier)
        return ERROR_BADDB;
    const QList<QByteArray> lignes = f.readAll().split('\n');
    if (lignes.isEmpty() || lignes.first() != kEntete)
        return ERROR_BADDB;
    TCle* courante = nullptr;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QByteArray& ligne = lignes.at(i);
        if (ligne.isEmpty())
            continue;
        const QList<QByteArray> champs = ligne.split(' ');
        if (champs.first() == "K" && champs.size() == 2) {
            const QString chemin = QString::fromUtf8(QByteArray::fromPercentEncoding(champs.at(1)));
            QString normal;
            if (!Normaliser(QString(), chemin, normal))
                return ERROR_BADDB;
            TCle& c = AMagasin[Cle(normal)];
            c.Chemin = normal;
            courante = &c;
        } else if (champs.first() == "V" && champs.size() == 4 && courante) {
            bool ok = false;
            TValeur v;
            v.Nom = QString::fromUtf8(QByteArray::fromPercentEncoding(champs.at(1)));
            v.Type = champs.at(2).toUInt(&ok);
            if (!ok || !EstHexa(champs.at(3)))
                return ERROR_BADDB;
            v.Donnees = QByteArray::fromHex(champs.at(3));
            courante->Valeurs.append(v);
        } else {
            return ERROR_BADDB;
        }
    }
    return ERROR_SUCCESS;
}

// Writes the whole store to a temporary file beside it, flushes it and renames
// it over the store, then flushes the folder.
LONG Enregistrer(int ARacine, const TMagasin& AMagasin) {
    QByteArray texte(kEntete);
    texte += '\n';
    for (const TCle& c : AMagasin) {
        if (c.Chemin.isEmpty() && c.Valeurs.isEmpty())
            continue;
        texte += "K " + (c.Chemin.isEmpty() ? QByteArray("%5C") : Encoder(c.Chemin)) + '\n';
        for (const TValeur& v : c.Valeurs)
            texte += "V " + (v.Nom.isEmpty() ? QByteArray() : Encoder(v.Nom)) + ' ' + QByteArray::number(v.Type) + ' ' +
                     v.Donnees.toHex() + '\n';
    }
    // The machine's settings are readable by every user, a user's only by that user.
    switch (EcrireFichierAtomique(FichierStore(ARacine), texte, ARacine == 0 ? 0644 : 0600)) {
    case TypeEcritureAtomique::Reussie:
        return ERROR_SUCCESS;
    case TypeEcritureAtomique::AccesRefuse:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_CANTWRITE;
    }
}

// True when the root's folder exists (created when missing) and can be written.
bool DossierInscriptible(int ARacine) {
    const QString dossier = DossierRegistre(ARacine == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
    if (!QDir().mkpath(dossier))
        return false;
    return ::access(QFile::encodeName(dossier).constData(), W_OK | X_OK) == 0;
}

// True when the store can be replaced: its folder can be written and the store
// itself, when it exists, is not read-only.
bool StoreInscriptible(int ARacine) {
    if (!DossierInscriptible(ARacine))
        return false;
    const QByteArray fichier = QFile::encodeName(FichierStore(ARacine));
    return ::access(fichier.constData(), F_OK) != 0 || ::access(fichier.constData(), W_OK) == 0;
}

// Serialises the writers of one root across processes.
TVerrouFichier VerrouEcriture(int ARacine) {
    return TVerrouFichier(DossierRegistre(ARacine == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER) +
                          QStringLiteral("/Registre.verrou"));
}

TValeur* ChercherValeur(TCle& ACle, const QString& ANom) {
    for (TValeur& v : ACle.Valeurs)
        if (v.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// Loads, changes and saves the store of a root under the write lock.
// The store itself must be writable only when something changes.
template <class F>
LONG Modifier(int ARacine, F AChangement) {
    if (!DossierInscriptible(ARacine))
        return ERROR_ACCESS_DENIED;
    const TVerrouFichier verrou = VerrouEcriture(ARacine);
    if (!verrou.Pris())
        return ERROR_ACCESS_DENIED;
    TMagasin magasin;
    if (const LONG r = Charger(ARacine, magasin); r != ERROR_SUCCESS)
        return r;
    bool change = false;
    if (const LONG r = AChangement(magasin, change); r != ERROR_SUCCESS)
        return r;
    if (!change)
        return ERROR_SUCCESS;
    if (!StoreInscriptible(ARacine))
        return ERROR_ACCESS_DENIED;
    return Enregistrer(ARacine, magasin);
}

} // namespace

const HKEY HKEY_LOCAL_MACHINE = &gMachine;
const HKEY HKEY_CURRENT_USER = &gUtilisateur;

QString DossierRegistre(HKEY ARacine) {
    if (!ValideRacine(ARacine))
        return QString();
    TDossiers& d = Dossiers();
    std::lock_guard<std::mutex> garde(d.Verrou);
    const QString& pose = d.Dossier[ARacine->Racine];
    if (!pose.isEmpty())
        return pose;
    return DossierConfiguration() + QStringLiteral("/Orvandel/") + QLatin1String(kNomsRacines[ARacine->Racine]);
}

void PoserDossierRegistre(HKEY ARacine, const QString& ADossier) {
    if (!ValideRacine(ARacine))
        return;
    TDossiers& d = Dossiers();
    std::lock_guard<std::mutex> garde(d.Verrou);
    d.Dossier[ARacine->Racine] = ADossier;
}

LONG RegCreateKeyEx(HKEY ARacine, const QString& ASousCle, DWORD, DWORD AAcces, HKEY& AResultat, DWORD* ADisposition) {
    AResultat = nullptr;
    if (!ValideRacine(ARacine))
        return ERROR_INVALID_HANDLE;
    QString chemin;
    if (!Normaliser(ARacine->Chemin, ASousCle, chemin))
        return ERROR_INVALID_PARAMETER;
    const int racine = ARacine->Racine;
    // Creating needs write rights on the root's folder, whether the key exists or not.
    bool nouvelle = false;
    const LONG r = Modifier(racine, [&](TMagasin& AMagasin, bool& AChange) {
        QString partiel;
        for (const QString& p : chemin.split(u'\\', Qt::SkipEmptyParts)) {
            partiel = partiel.isEmpty() ? p : partiel + u'\\' + p;
            if (!AMagasin.contains(Cle(partiel))) {
                AMagasin[Cle(partiel)].Chemin = partiel;
                AChange = nouvelle = true;
            }
        }
        return ERROR_SUCCESS;
    });
    if (r != ERROR_SUCCESS)
        return r;
    if (ADisposition)
        *ADisposition = nouvelle ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    AResultat = new TCleRegistre{racine, chemin, AAcces, false};
    return ERROR_SUCCESS;
}

LONG RegOpenKeyEx(HKEY ARacine, const QString& ASousCle, DWORD AAcces, HKEY& AResultat) {
    AResultat = nullptr;
    if (!ValideRacine(ARacine))
        return ERROR_INVALID_HANDLE;
    QString chemin;
    if (!Normaliser(ARacine->Chemin, ASousCle, chemin))
        return ERROR_INVALID_PARAMETER;
    TMagasin magasin;
    if (const LONG r = Charger(ARacine->Racine, magasin); r != ERROR_SUCCESS)
        return r;
    const auto it = magasin.constFind(Cle(chemin));
    if (it == magasin.constEnd())
        return ERROR_FILE_NOT_FOUND;
    if ((AAcces & kBitsEcriture) != 0 && !StoreInscriptible(ARacine->Racine))
        return ERROR_ACCESS_DENIED;
    AResultat = new TCleRegistre{ARacine->Racine, it->Chemin, AAcces, false};
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY ACle) {
    if (!ValideRacine(ACle))
        return ERROR_INVALID_HANDLE;
    if (!ACle->Predefinie)
        delete ACle;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY ACle, const QString& ANom, DWORD AType, const void* AData, DWORD ATaille) {
    if (!ValideRacine(ACle))
        return ERROR_INVALID_HANDLE;
    if ((ACle->Acces & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    if (ANom.size() > TailleMaxNomValeur || ATaille > TailleMaxValeur || (ATaille > 0 && !AData))
        return ERROR_INVALID_PARAMETER;
    const QByteArray donnees(static_cast<const char*>(AData), qsizetype(ATaille));
    return Modifier(ACle->Racine, [&](TMagasin& AMagasin, bool& AChange) {
        auto it = AMagasin.find(Cle(ACle->Chemin));
        if (it == AMagasin.end())
            return ERROR_KEY_DELETED;
        TValeur* v = ChercherValeur(*it, ANom);
        if (!v) {
            it->Valeurs.append(TValeur{ANom, AType, donnees});
        } else {
            v->Type = AType;
            v->Donnees = donnees;
        }
        AChange = true;
        return ERROR_SUCCESS;
    });
}

LONG RegQueryValueEx(HKEY ACle, const QString& ANom, DWORD* AType, void* AData, DWORD* ATaille) {
    if (!ValideRacine(ACle))
        return ERROR_INVALID_HANDLE;
    if ((ACle->Acces & KEY_QUERY_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    if (AData && !ATaille)
        return ERROR_INVALID_PARAMETER;
    TMagasin magasin;
    if (const LONG r = Charger(ACle->Racine, magasin); r != ERROR_SUCCESS)
        return r;
    auto it = magasin.find(Cle(ACle->Chemin));
    if (it == magasin.end())
        return ERROR_KEY_DELETED;
    const TValeur* v = ChercherValeur(*it, ANom);
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    if (AType)
        *AType = v->Type;
    const DWORD taille = DWORD(v->Donnees.size());
    if (!AData) {
        if (ATaille)
            *ATaille = taille;
        return ERROR_SUCCESS;
    }
    const DWORD place = *ATaille;
    *ATaille = taille;
    if (taille > place)
        return ERROR_MORE_DATA;
    std::memcpy(AData, v->Donnees.constData(), taille);
    const bool texte = v->Type == REG_SZ || v->Type == REG_EXPAND_SZ;
    const bool termine = taille >= 2 && v->Donnees.at(taille - 1) == 0 && v->Donnees.at(taille - 2) == 0;
    if (texte && !termine && place >= taille + 2) {
        static_cast<char*>(AData)[taille] = 0;
        static_cast<char*>(AData)[taille + 1] = 0;
    }
    return ERROR_SUCCESS;
}

LONG RegDeleteValue(HKEY ACle, const QString& ANom) {
    if (!ValideRacine(ACle))
        return ERROR_INVALID_HANDLE;
    if ((ACle->Acces & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return Modifier(ACle->Racine, [&](TMagasin& AMagasin, bool& AChange) {
        auto it = AMagasin.find(Cle(ACle->Chemin));
        if (it == AMagasin.end())
            return ERROR_KEY_DELETED;
        for (qsizetype i = 0; i < it->Valeurs.size(); ++i)
            if (it->Valeurs.at(i).Nom.compare(ANom, Qt::CaseInsensitive) == 0) {
                it->Valeurs.removeAt(i);
                AChange = true;
                return ERROR_SUCCESS;
            }
        return ERROR_FILE_NOT_FOUND;
    });
}

LONG RegDeleteKey(HKEY ARacine, const QString& ASousCle) {
    if (!ValideRacine(ARacine))
        return ERROR_INVALID_HANDLE;
    QString chemin;
    if (!Normaliser(ARacine->Chemin, ASousCle, chemin))
        return ERROR_INVALID_PARAMETER;
    if (chemin.isEmpty())
        return ERROR_ACCESS_DENIED;
    return Modifier(ARacine->Racine, [&](TMagasin& AMagasin, bool& AChange) {
        const QString cle = Cle(chemin);
        if (!AMagasin.contains(cle))
            return ERROR_FILE_NOT_FOUND;
        const QString prefixe = cle + u'\\';
        for (auto it = AMagasin.constBegin(); it != AMagasin.constEnd(); ++it)
            if (it.key().startsWith(prefixe))
                return ERROR_KEY_HAS_CHILDREN;
        AMagasin.remove(cle);
        AChange = true;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeys(HKEY ACle, QStringList& ANoms) {
    ANoms.clear();
    if (!ValideRacine(ACle))
        return ERROR_INVALID_HANDLE;
    TMagasin magasin;
    if (const LONG r = Charger(ACle->Racine, magasin); r != ERROR_SUCCESS)
        return r;
    const QString cle = Cle(ACle->Chemin);
    if (!magasin.contains(cle))
        return ERROR_KEY_DELETED;
    const QString prefixe = cle.isEmpty() ? QString() : cle + u'\\';
    for (auto it = magasin.constBegin(); it != magasin.constEnd(); ++it) {
        if (it.key().isEmpty() || !it.key().startsWith(prefixe))
            continue;
        const QString reste = it->Chemin.mid(prefixe.size());
        if (!reste.contains(u'\\'))
            ANoms.append(reste);
    }
    return ERROR_SUCCESS;
}

LONG RegEnumValues(HKEY ACle, QStringList& ANoms) {
    ANoms.clear();
    if (!ValideRacine(ACle))
        return ERROR_INVALID_HANDLE;
    TMagasin magasin;
    if (const LONG r = Charger(ACle->Racine, magasin); r != ERROR_SUCCESS)
        return r;
    const auto it = magasin.constFind(Cle(ACle->Chemin));
    if (it == magasin.constEnd())
        return ERROR_KEY_DELETED;
    for (const TValeur& v : it->Valeurs)
        ANoms.append(v.Nom);
    return ERROR_SUCCESS;
}

} // namespace vsm::win
