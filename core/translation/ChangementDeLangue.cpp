#include "core/translation/ChangementDeLangue.h"

#include "core/crypto/Hachage.h"
#include "core/http/ClientHttp.h"
#include "core/http/Type_UrlDecomposee.h"
#include "core/system/FichierSur.h"
#include "core/system/Fichiers.h"
#include "platform/rtl/Encodages.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <exception>
#include <memory>

namespace vsm {

namespace {

const QString CRLF = QStringLiteral("\r\n");
constexpr qint64 TailleMaxConfigLng = qint64(1) << 20;

QString& DossierApplicationPose() {
    static QString dossier;
    return dossier;
}

std::unique_ptr<TChangementDeLangue>& Instance() {
    static std::unique_ptr<TChangementDeLangue> instance;
    return instance;
}

// A module name of "Config.lng" stays inside the program's folder.
bool NomDeModuleAcceptable(const QString& ANom) {
    if (ANom.isEmpty() || QDir::isAbsolutePath(ANom) || ANom.startsWith(QLatin1Char('\\')) ||
        ANom.contains(QLatin1Char(':')))
        return false;
    const QStringList parties = QString(ANom).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !parties.contains(QStringLiteral(".."));
}

struct TLocale {
    uint32_t Identifiant;
    const char* Langue;
    const char* Pays;
};

constexpr TLocale Locales[] = {
    {1025, "ar", "SA"}, {1028, "zh", "TW"}, {1029, "cs", "CZ"}, {1030, "da", "DK"}, {1031, "de", "DE"},
    {1032, "el", "GR"}, {1033, "en", "US"}, {1034, "es", "ES"}, {1035, "fi", "FI"}, {1036, "fr", "FR"},
    {1038, "hu", "HU"}, {1040, "it", "IT"}, {1041, "ja", "JP"}, {1042, "ko", "KR"}, {1043, "nl", "NL"},
    {1044, "nb", "NO"}, {1045, "pl", "PL"}, {1046, "pt", "BR"}, {1048, "ro", "RO"}, {1049, "ru", "RU"},
    {1053, "sv", "SE"}, {1055, "tr", "TR"}, {1058, "uk", "UA"}, {2052, "zh", "CN"}, {2055, "de", "CH"},
    {2057, "en", "GB"}, {2060, "fr", "BE"}, {2067, "nl", "BE"}, {2070, "pt", "PT"}, {3079, "de", "AT"},
    {3081, "en", "AU"}, {3082, "es", "ES"}, {3084, "fr", "CA"}, {4105, "en", "CA"}, {4108, "fr", "CH"},
    {5132, "fr", "LU"}, {6156, "fr", "MC"},
};

} // namespace

QString DossierApplication() {
    QString dossier = DossierApplicationPose();
    if (dossier.isEmpty())
        dossier = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

void PoserDossierApplication(const QString& ADossier) {
    DossierApplicationPose() = ADossier;
    // Another folder, another "Config.lng".
    if (Instance())
        Instance()->OublierConfigLng();
}

QString InfoLocale(uint32_t ALocale, bool APays) {
    for (const TLocale& l : Locales)
        if (l.Identifiant == ALocale)
            return QString::fromLatin1(APays ? l.Pays : l.Langue);
    return QString();
}

// --- TModuleDeRessources ----------------------------------------------------

TModuleDeRessources::TModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
    if (FDernierHandle)
        LibererModule(FDernierHandle);
}

TypeHandleModule TModuleDeRessources::Handle(bool ACedeLaPropriete) {
    if (!FDernierHandle)
        FDernierHandle = ChargerModuleDeDonnees(FNomFichier);
    const TypeHandleModule handle = FDernierHandle;
    if (ACedeLaPropriete)
        FDernierHandle = 0;
    return handle;
}

void TModuleDeRessources::AttacherATousLesModules() {
    TCustomTraceur::TracerChaine(FTraceur, QStringLiteral("Chargement de ") + FNomFichier);
    for (const TypeHandleModule module : ModulesDuProcessus()) {
        const TypeHandleModule actuel = ModuleDeRessources(module);
        if (actuel != module)
            LibererModule(actuel);
        PoserModuleDeRessources(module, Handle(true));
    }
}

bool TModuleDeRessources::MettreAJour(const QString& AUrlDossier) {
    const QString fichier = QFileInfo(FNomFichier).fileName();
    const QString url = AUrlDossier + fichier;
    TCustomTraceur::TracerChaine(FTraceur,
                                 QStringLiteral("Mise à jour de ") + fichier + QStringLiteral(" depuis ") + url);
    TypeUrlDecomposee decomposee;
    decomposee.SetUrlComplete(url);
    TParametresHttp parametres = ParametresHttp();
    parametres.TailleMaxReponse = TailleMaxModuleDeRessources;
    TPorteeParametresHttp portee(parametres);
    TClientHttp client(nullptr, decomposee.NomServeur, decomposee.PortIp);
    const QString authentification = decomposee.AutentificationBasique();

    // The digest the folder announces; the line break a server or an editor
    // adds at its end is no part of it.
    QString empreinteAttendue;
    {
        TRequeteHttp requete(client, QStringLiteral("GET"), decomposee.ParamUrl + QStringLiteral(".md5"),
                             decomposee.Https);
        requete.Executer(QByteArray(), authentification);
        if (requete.StatutReponse() == QLatin1String("200"))
            empreinteAttendue = TEncoding::ANSI()->GetString(requete.Reponse()).trimmed();
    }
    bool aJour = false;
    if (!empreinteAttendue.isEmpty() && TFile::Exists(FNomFichier)) {
        QFile local(FNomFichier);
        if (local.open(QIODevice::ReadOnly))
            aJour = EmpreinteEnHexa(EmpreinteMD5(local)).compare(empreinteAttendue, Qt::CaseInsensitive) == 0;
    }
    TCustomTraceur::TracerChaine(FTraceur, fichier + (aJour ? QStringLiteral(" MD5 OK, pas de MAJ")
                                                            : QStringLiteral(" MD5 invalide, mise à jour nécessaire")));
    bool misAJour = false;
    if (!aJour && !empreinteAttendue.isEmpty()) {
        TRequeteHttp requete(client, QStringLiteral("GET"), decomposee.ParamUrl, decomposee.Https);
        requete.Executer(QByteArray(), authentification);
        // Only a complete module, checked against its digest, replaces the one on disk.
        if (requete.StatutReponse() == QLatin1String("200") &&
            EmpreinteEnHexa(EmpreinteMD5(requete.Reponse())).compare(empreinteAttendue, Qt::CaseInsensitive) == 0) {
            if (FDernierHandle) {
                LibererModule(FDernierHandle);
                FDernierHandle = 0;
            }
            misAJour = TFichierSur::Ecrire(FNomFichier, requete.Reponse());
        }
    }
    TCustomTraceur::TracerChaine(FTraceur, aJour || misAJour ? fichier + QStringLiteral(" est à jour")
                                                             : QStringLiteral("Échec de la mise à jour de ") + fichier);
    return aJour || misAJour;
}

// --- TChangementDeLangue ----------------------------------------------------

QString TChangementDeLangue::ContenuConfigLng() {
    if (!FConfigLngLu) {
        FConfigLngLu = true;
        QFile f(DossierApplication() + QStringLiteral("Config.lng"));
        if (f.open(QIODevice::ReadOnly) && f.size() <= TailleMaxConfigLng)
            FCacheConfigLng = TEncoding::ANSI()->GetString(f.readAll());
    }
    return FCacheConfigLng;
}

void TChangementDeLangue::OublierConfigLng() {
    FCacheConfigLng.clear();
    FConfigLngLu = false;
}

QString TChangementDeLangue::GetCheminMiseAJour() {
    const QString texte = ContenuConfigLng();
    const QString cle = CRLF + QStringLiteral("CheminMiseAJour=");
    const qsizetype debut = texte.indexOf(cle);
    if (debut < 0)
        return QString();
    const qsizetype valeur = debut + cle.size();
    const qsizetype fin = texte.indexOf(CRLF, valeur);
    return texte.mid(valeur, fin < 0 ? -1 : fin - valeur);
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
    return ContenuConfigLng().contains(CRLF + QStringLiteral("MenuChangementDeLangue=Visible"));
}

QString TChangementDeLangue::NomModulePourLaLocale(uint32_t ALocale, bool AVerifierPresence) {
    const QString texte = ContenuConfigLng();
    if (texte.isEmpty())
        return QString();
    QString codeComplet;
    QString codeCourt;
    if (ALocale != 0) {
        codeCourt = InfoLocale(ALocale, false);
        codeComplet = codeCourt + QLatin1Char('-') + InfoLocale(ALocale, true);
    }
    const bool avecMiseAJour = !GetCheminMiseAJour().isEmpty();
    for (const QString& ligne : texte.split(CRLF)) {
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        const QString cle = ligne.left(egal);
        if (cle != codeComplet && cle != codeCourt && cle != QLatin1String("Defaut"))
            continue;
        const QString nom = ligne.mid(egal + 1);
        if (!NomDeModuleAcceptable(nom))
            continue;
        const QString chemin = DossierApplication() + nom;
        if (!AVerifierPresence || TFile::Exists(chemin) || avecMiseAJour)
            return chemin;
    }
    throw EConfigLngIncorrect(QStringLiteral("Fichier Config.lng incorrect"));
}

bool TChangementDeLangue::ChargerModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur) {
    TModuleDeRessources module(ANomFichier, ATraceur);
    const QString chemin = GetCheminMiseAJour();
    if (!chemin.isEmpty()) {
        try {
            module.MettreAJour(chemin);
        } catch (const std::exception&) {
            // The module on disk is used as it is.
        }
    }
    const TypeHandleModule handle = module.Handle(false);
    if (!handle)
        return false;
    const QList<IPtr<INotifiableChangementDeLangue>> notifiables = FListeNotifiables;
    for (const auto& n : notifiables)
        if (!n->AvantChangementDeLangue(handle))
            return false;
    module.AttacherATousLesModules();
    for (const auto& n : notifiables)
        n->ApresChangementDeLangue(handle);
    return true;
}

void TChangementDeLangue::AjouterNotifiable(INotifiableChangementDeLangue* ANotifiable) {
    if (ANotifiable)
        FListeNotifiables.append(IPtr<INotifiableChangementDeLangue>(ANotifiable));
}

bool TChangementDeLangue::EnleverNotifiable(INotifiableChangementDeLangue* ANotifiable) {
    for (qsizetype i = 0; i < FListeNotifiables.size(); ++i)
        if (FListeNotifiables.at(i).get() == ANotifiable) {
            FListeNotifiables.removeAt(i);
            break;
        }
    return FListeNotifiables.isEmpty();
}

// --- Process level ----------------------------------------------------------

TChangementDeLangue& InstanceChangementDeLangue() {
    if (!Instance())
        Instance() = std::make_unique<TChangementDeLangue>();
    return *Instance();
}

void AjouterNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable) {
    InstanceChangementDeLangue().AjouterNotifiable(ANotifiable);
}

void EnleverNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable) {
    if (Instance() && Instance()->EnleverNotifiable(ANotifiable))
        Instance().reset();
}

QString NomModulePourLaLocale(uint32_t ALocale, bool AVerifierPresence) {
    return InstanceChangementDeLangue().NomModulePourLaLocale(ALocale, AVerifierPresence);
}

bool ChargerModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur) {
    return InstanceChangementDeLangue().ChargerModuleDeRessources(ANomFichier, ATraceur);
}

bool ChargerModuleDeRessourcesPourLaLocale(uint32_t ALocale, TCustomTraceur* ATraceur) {
    const QString nom = NomModulePourLaLocale(ALocale, true);
    return !nom.isEmpty() && ChargerModuleDeRessources(nom, ATraceur);
}

bool MenuChangementDeLangueAutorise() { return InstanceChangementDeLangue().MenuChangementDeLangueAutorise(); }

QString LangueDuModuleDeRessources() {
    bool ok = false;
    const uint32_t locale = ChargerChaineRessource(ChangementDeLangue_RS_LocaleModuleDeRessources).toUInt(&ok);
    return InfoLocale(ok ? locale : 0, false);
}

} // namespace vsm
