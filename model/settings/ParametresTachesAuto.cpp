#include "model/settings/ParametresTachesAuto.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/Version.h"
#include "core/system/Fichiers.h"
#include "core/system/Registre.h"
#include "platform/rtl/DateTime.h"
#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QFileInfo>

namespace vsm {

namespace {

const QString cGenreArchivage = QStringLiteral("ARCHIVAGE");
const QString cGenreSauvegarde = QStringLiteral("SAUVEGARDE");

QString AvecSeparateurFinal(const QString& ADossier) {
    if (ADossier.isEmpty() || ADossier.endsWith(u'/') || ADossier.endsWith(u'\\'))
        return ADossier;
    return ADossier + u'/';
}

// The names of a group member of one iCalendar kind: "AC0", "HE3"...
QString NomICal(const char* APrefixe, int AGenre) { return QLatin1String(APrefixe) + QString::number(AGenre); }

QString DossierTev(const TypeVersion& AVersion, bool AServeur, const QString& ASousDossier) {
    const int majeur = AVersion.Numeros.empty() ? 0 : AVersion.Numeros.front();
    const QString chemin = QStringLiteral("Software\\Orvandel\\") +
                           (AServeur ? QStringLiteral("TEV Serveur\\") : QStringLiteral("TEV\\")) +
                           QString::number(majeur) + QStringLiteral(".0\\Session");
    TRegistre registre;
    const QString executable = registre.LireUserClef(chemin, QStringLiteral("Chemin executable"));
    if (executable.isEmpty())
        return QString();
    return AvecSeparateurFinal(executable) + ASousDossier;
}

} // namespace

// ---------------------------------------------------------------------------
// Archiving and backup of the base

QString TParametresTachesAutoCP::NomFichierBase() const {
    IPersistanceParametresBase* lien = Persistance();
    return lien ? lien->NomFichierBase() : QString();
}

QString TParametresTachesAutoCP::DossierFichierBase() const {
    const QString fichier = NomFichierBase();
    if (fichier.isEmpty())
        return QString();
    return AvecSeparateurFinal(QFileInfo(fichier).path());
}

bool TParametresTachesAutoCP::DrapeauModeBase() const {
    IPersistanceParametresBase* lien = Persistance();
    return lien && lien->EstBaseChargee();
}

bool TParametresTachesAutoCP::ChangementInterdit() const {
    return OptionsCommunProduits().sauvegardeserveur.changementinterdit && DrapeauModeBase();
}

QString TParametresTachesAutoCP::RepertoireSauvegardeParDefaut(const QString& ADirectory) {
    const QString fichier = NomFichierBase();
    if (fichier.isEmpty())
        return QString();
    return TPath::Make(ADirectory, QStringLiteral("Sauvegardes_") + QFileInfo(fichier).completeBaseName());
}

QString TParametresTachesAutoCP::RepertoireArchivageParDefaut(const QString& ADirectory) {
    const QString fichier = NomFichierBase();
    if (fichier.isEmpty())
        return QString();
    return TPath::Make(ADirectory, QStringLiteral("Archives_") + QFileInfo(fichier).completeBaseName());
}

QString TParametresTachesAutoCP::DossierTacheParDefaut(const QString& AGenre) {
    if (AGenre == cGenreArchivage || AGenre == cGenreSauvegarde)
        if (IPtr<IDossierTacheParDefaut> service = Extension<IDossierTacheParDefaut>()) {
            const QString dossier = service->DossierTacheParDefaut(AGenre);
            if (!dossier.isEmpty())
                return dossier;
        }
    return DossierFichierBase();
}

void TParametresTachesAutoCP::InitialiserTachesCP() {
    TypeParametresArchivage archivage;
    archivage.ArchivageActif = true;
    archivage.HeureArchivage = EncodeTime(8, 0, 0, 0);
    archivage.NombreArchives = 15;
    archivage.RepertoireArchivage = RepertoireArchivageParDefaut(DossierTacheParDefaut(cGenreArchivage));
    archivage.DateProchainArchivage = Date() + archivage.HeureArchivage;
    SetArchivage(archivage);

    TypeParametresSauvegarde sauvegarde;
    sauvegarde.SauvegardeActive = true;
    sauvegarde.FrequenceSauvegarde = 24;
    sauvegarde.RepertoireSauvegarde = RepertoireSauvegardeParDefaut(DossierTacheParDefaut(cGenreSauvegarde));
    SetSauvegarde(sauvegarde);
}

namespace {
const QString NomAAC = QStringLiteral("AAC");
const QString NomAH = QStringLiteral("AH");
const QString NomAN = QStringLiteral("AN");
const QString NomAR = QStringLiteral("AR");
const QString NomADP = QStringLiteral("ADP");
const QString NomAP = QStringLiteral("AP");
const QString NomALT = QStringLiteral("ALT");
const QString NomADJ = QStringLiteral("ADJ");

const QString NomSAC = QStringLiteral("SAC");
const QString NomSF = QStringLiteral("SF");
const QString NomSR = QStringLiteral("SR");
const QString NomSDC = QStringLiteral("SDC");
const QString NomSDDS = QStringLiteral("SDDS");
} // namespace

void TParametresTachesAutoCP::SetArchivage(const TypeParametresArchivage& AValeur) {
    if (ChangementInterdit())
        return;
    TGroupeModifie groupe;
    groupe.Booleen(NomAAC, FArchivage.ArchivageActif, AValeur.ArchivageActif);
    groupe.DateTime(NomAH, FArchivage.HeureArchivage, AValeur.HeureArchivage);
    groupe.Cardinal(NomAN, FArchivage.NombreArchives, AValeur.NombreArchives);
    groupe.Chaine(NomAR, FArchivage.RepertoireArchivage, AValeur.RepertoireArchivage);
    groupe.DateTime(NomADP, FArchivage.DateProchainArchivage, AValeur.DateProchainArchivage);
    groupe.Booleen(NomAP, FArchivage.AvecPhoto, AValeur.AvecPhoto);
    groupe.Booleen(NomALT, FArchivage.AvecLettreType, AValeur.AvecLettreType);
    groupe.Booleen(NomADJ, FArchivage.AvecDocJoint, AValeur.AvecDocJoint);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FArchivage = AValeur;
    JournaliserGroupe(cIndexArchivage, groupe, true);
    NotifierApresModification(QStringLiteral("PARCHIVAGECP"), &FArchivage);
    if (!DrapeauModeBase())
        FArchivageMachine = AValeur;
}

void TParametresTachesAutoCP::SetSauvegarde(const TypeParametresSauvegarde& AValeur) {
    if (ChangementInterdit())
        return;
    TGroupeModifie groupe;
    groupe.Booleen(NomSAC, FSauvegarde.SauvegardeActive, AValeur.SauvegardeActive);
    groupe.Integer(NomSF, FSauvegarde.FrequenceSauvegarde, AValeur.FrequenceSauvegarde);
    groupe.Chaine(NomSR, FSauvegarde.RepertoireSauvegarde, AValeur.RepertoireSauvegarde);
    groupe.Integer(NomSDC, FSauvegarde.CompteurDerniereSauvegarde, AValeur.CompteurDerniereSauvegarde);
    groupe.DateTime(NomSDDS, FSauvegarde.DateDerniereSauvegarde, AValeur.DateDerniereSauvegarde);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FSauvegarde = AValeur;
    JournaliserGroupe(cIndexSauvegarde, groupe, true);
    NotifierApresModification(QStringLiteral("PSAUVEGARDECP"), &FSauvegarde);
    if (!DrapeauModeBase())
        FSauvegardeMachine = AValeur;
}

void TParametresTachesAutoCP::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexArchivage: {
        TypeParametresArchivage a = FArchivage;
        AParametres.TryGetBoolean(NomAAC, a.ArchivageActif);
        AParametres.TryGetDateTime(NomAH, a.HeureArchivage);
        AParametres.TryGetCardinal(NomAN, a.NombreArchives);
        AParametres.TryGetChaine(NomAR, a.RepertoireArchivage);
        AParametres.TryGetDateTime(NomADP, a.DateProchainArchivage);
        AParametres.TryGetBoolean(NomAP, a.AvecPhoto);
        AParametres.TryGetBoolean(NomALT, a.AvecLettreType);
        AParametres.TryGetBoolean(NomADJ, a.AvecDocJoint);
        SetArchivage(a);
        break;
    }
    case cIndexSauvegarde: {
        TypeParametresSauvegarde s = FSauvegarde;
        AParametres.TryGetBoolean(NomSAC, s.SauvegardeActive);
        AParametres.TryGetInteger(NomSF, s.FrequenceSauvegarde);
        AParametres.TryGetChaine(NomSR, s.RepertoireSauvegarde);
        AParametres.TryGetInteger(NomSDC, s.CompteurDerniereSauvegarde);
        AParametres.TryGetDateTime(NomSDDS, s.DateDerniereSauvegarde);
        SetSauvegarde(s);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Tasks shared with the timetable product

namespace {
const QString NomCS = QStringLiteral("CS");
const QString NomAC = QStringLiteral("AC");
const QString NomMO = QStringLiteral("MO");
const QString NomON = QStringLiteral("ON");
const QString NomTE = QStringLiteral("TE");
const QString NomHE = QStringLiteral("HE");
const QString NomHF = QStringLiteral("HF");
const QString NomPE = QStringLiteral("PE");
const QString NomFR = QStringLiteral("FR");
const QString NomRE = QStringLiteral("RE");
const QString NomCD = QStringLiteral("CD");
const QString NomDD = QStringLiteral("DD");
const QString NomOA = QStringLiteral("OA");
const QString NomHA = QStringLiteral("HA");
const QString NomMX = QStringLiteral("MX");

const QString NomFQA = QStringLiteral("FQA");
const QString NomHIM = QStringLiteral("HIM");
const QString NomINT = QStringLiteral("INT");
const QString NomREP = QStringLiteral("REP");
const QString NomALTMessages = QStringLiteral("ALT");
const QString NomDPI = QStringLiteral("DPI");
const QString NomIMP = QStringLiteral("IMP");
const QString NomGAEV = QStringLiteral("GAEV");
const QString NomRES = QStringLiteral("RES");

const QString NomIDPR = QStringLiteral("IDPR");
const QString NomIDPD = QStringLiteral("IDPD");
const QString NomIDPCR = QStringLiteral("IDPCR");
const QString NomIDPURL = QStringLiteral("IDPURL");
const QString NomIDPAUT = QStringLiteral("IDPAUT");

constexpr uint32_t cMinutes8h = 480;
constexpr uint32_t cMinutes13h = 780;
} // namespace

QString TParametresTachesAuto::NomDateGenerationTev(int AIndex) {
    return QStringLiteral("DG") + QString::number(AIndex);
}

void TParametresTachesAuto::Initialiser() {
    TParametresTachesAutoCP::Initialiser();
    InitialiserTaches();
}

void TParametresTachesAuto::InitialiserTaches() {
    for (TypeParametresSauvegarde& s : FSauvegardeTEV) {
        s = TypeParametresSauvegarde();
        s.FrequenceSauvegarde = 24;
    }
    for (TypeArchivageAutomatiqueTEV& a : FArchivageTEV) {
        a = TypeArchivageAutomatiqueTEV();
        a.OptionsArchivage = TMethodesOptionsArchivage::Singleton(oaQuotidien);
        a.HeureArchivage = cMinutes13h;
        a.NombreMax = 15;
    }
    TypeParametresExportAutoKv export_;
    export_.TypeModif = cToutesModificationsExportAutoKv;
    export_.HeureExport = cMinutes8h;
    export_.HeureFixe = true;
    export_.PeriodeExport = TypeDuree(1);
    FExportKorvane = {export_, export_};
    FExportSocleEnt = {export_, export_};

    FLectureAutoTev = TypeParametresLectureAutoTev();
    FLectureAutoTev.FrequenceDActivation = FA_Aucune;
    FLectureAutoTev.IntervalleDImport = 2;
    FLectureAutoTev.RepertoireDeLecture = DossierFichierBase();
    FLectureAutoTev.ImportAutomatiqueDe = TI_TEV;

    FInfoExportCasIdProduit = TypeInfoExportCasIdProduit();

    TypeParametresExportAutoICal ical;
    ical.HeureFixe = true;
    ical.HeureExport = cMinutes8h;
    ical.PeriodeExport = TypeDuree(1);
    FParametresExportAutoICal.fill(ical);
}

TypeParametresExportAutoICal
TParametresTachesAuto::GetParametresExportAutoICal(TypeExportAutoICal ATypeExportICAL) const {
    if (int(ATypeExportICAL) >= cNbExportsAutoICal)
        return TypeParametresExportAutoICal();
    return FParametresExportAutoICal[ATypeExportICAL];
}

void TParametresTachesAuto::ChangerExport(uint32_t AIndex, const QString& ANotification,
                                          std::array<TypeParametresExportAutoKv, 2>& AChamp, bool ACS,
                                          const TypeParametresExportAutoKv& AValeur) {
    TypeParametresExportAutoKv& actuel = AChamp[ACS];
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreBooleen(ACS, NomCS));
    groupe.Booleen(NomAC, actuel.Activer, AValeur.Activer);
    groupe.Cardinal(NomMO, TMethodesModificationsExportAutoKv::EnsembleEnCardinal(actuel.TypeModif),
                    TMethodesModificationsExportAutoKv::EnsembleEnCardinal(AValeur.TypeModif));
    groupe.Booleen(NomON, actuel.ExportOnSave, AValeur.ExportOnSave);
    groupe.Booleen(NomTE, actuel.ExportPourTousEtabs, AValeur.ExportPourTousEtabs);
    groupe.Cardinal(NomHE, actuel.HeureExport, AValeur.HeureExport);
    groupe.Booleen(NomHF, actuel.HeureFixe, AValeur.HeureFixe);
    groupe.Real(NomPE, actuel.PeriodeExport.FValeur, AValeur.PeriodeExport.FValeur);
    if (groupe.Nombre() <= 1)
        return;
    SauvegarderAvantModification();
    actuel = AValeur;
    JournaliserGroupe(AIndex, groupe);
    NotifierApresModification(ANotification, &ACS);
}

void TParametresTachesAuto::SetExportKorvane(bool ACS, const TypeParametresExportAutoKv& AValeur) {
    ChangerExport(cIndexExportKorvane, QStringLiteral("PEXPORTKv"), FExportKorvane, ACS, AValeur);
}

void TParametresTachesAuto::SetExportSocleEnt(bool ACS, const TypeParametresExportAutoKv& AValeur) {
    ChangerExport(cIndexExportSocleEnt, QStringLiteral("PSEEXPORT"), FExportSocleEnt, ACS, AValeur);
}

void TParametresTachesAuto::SetSauvegardeTEV(bool ACS, const TypeParametresSauvegarde& AValeur) {
    TypeParametresSauvegarde& actuel = FSauvegardeTEV[ACS];
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreBooleen(ACS, NomCS));
    groupe.Booleen(NomAC, actuel.SauvegardeActive, AValeur.SauvegardeActive);
    groupe.Integer(NomFR, actuel.FrequenceSauvegarde, AValeur.FrequenceSauvegarde);
    groupe.Chaine(NomRE, actuel.RepertoireSauvegarde, AValeur.RepertoireSauvegarde);
    groupe.Integer(NomCD, actuel.CompteurDerniereSauvegarde, AValeur.CompteurDerniereSauvegarde);
    groupe.DateTime(NomDD, actuel.DateDerniereSauvegarde, AValeur.DateDerniereSauvegarde);
    if (groupe.Nombre() <= 1)
        return;
    SauvegarderAvantModification();
    actuel = AValeur;
    JournaliserGroupe(cIndexSauvegardeTEV, groupe);
    NotifierApresModification(QStringLiteral("PSAUVEGARDETEV"), &ACS);
}

void TParametresTachesAuto::SetCompteurSauvegardeTEV(bool ACS, int32_t ACompteur) {
    TypeParametresSauvegarde& actuel = FSauvegardeTEV[ACS];
    if (actuel.CompteurDerniereSauvegarde == ACompteur)
        return;
    SauvegarderAvantModification();
    actuel.CompteurDerniereSauvegarde = ACompteur;
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreBooleen(ACS, NomCS));
    groupe.Toujours(CreerParametreInteger(ACompteur, NomCD));
    JournaliserGroupe(cIndexCompteurSauvegardeTEV, groupe);
    NotifierApresModification(QStringLiteral("PCPTRSAUVEGARDETEV"), &ACS);
}

void TParametresTachesAuto::SetArchivageTEV(bool ACS, const TypeArchivageAutomatiqueTEV& AValeur) {
    TypeArchivageAutomatiqueTEV& actuel = FArchivageTEV[ACS];
    TGroupeModifie groupe;
    groupe.Toujours(CreerParametreBooleen(ACS, NomCS));
    groupe.Booleen(NomAC, actuel.Activation, AValeur.Activation);
    groupe.Cardinal(NomOA, TMethodesOptionsArchivage::EnsembleEnCardinal(actuel.OptionsArchivage),
                    TMethodesOptionsArchivage::EnsembleEnCardinal(AValeur.OptionsArchivage));
    groupe.Cardinal(NomHA, actuel.HeureArchivage, AValeur.HeureArchivage);
    groupe.Chaine(NomRE, actuel.Repertoire, AValeur.Repertoire);
    groupe.Cardinal(NomMX, actuel.NombreMax, AValeur.NombreMax);
    if (groupe.Nombre() <= 1)
        return;
    SauvegarderAvantModification();
    actuel = AValeur;
    JournaliserGroupe(cIndexArchivageTEV, groupe);
    NotifierApresModification(QStringLiteral("PARCHIVAGETEV"), &ACS);
}

void TParametresTachesAuto::SetLectureAutoTev(const TypeParametresLectureAutoTev& AValeur) {
    const TypeParametresLectureAutoTev& actuel = FLectureAutoTev;
    TGroupeModifie groupe;
    groupe.Cardinal(NomFQA, actuel.FrequenceDActivation, AValeur.FrequenceDActivation);
    groupe.DateTime(NomHIM, actuel.HeureImport, AValeur.HeureImport);
    groupe.Cardinal(NomINT, actuel.IntervalleDImport, AValeur.IntervalleDImport);
    groupe.Chaine(NomREP, actuel.RepertoireDeLecture, AValeur.RepertoireDeLecture);
    for (int i = 0; i < cNbDatesGenerationTev; ++i)
        groupe.DateTime(NomDateGenerationTev(i), actuel.DateGenerationTev[i], AValeur.DateGenerationTev[i]);
    groupe.Cardinal(NomALTMessages,
                    TMethodesEnsembleMessagesDAlerteImportAutoTev::EnsembleEnCardinal(actuel.MessagesDAlerte),
                    TMethodesEnsembleMessagesDAlerteImportAutoTev::EnsembleEnCardinal(AValeur.MessagesDAlerte));
    groupe.DateTime(NomDPI, actuel.DateTimeProchainImportAutoTev, AValeur.DateTimeProchainImportAutoTev);
    groupe.Cardinal(NomIMP, actuel.ImportAutomatiqueDe, AValeur.ImportAutomatiqueDe);
    groupe.Booleen(NomGAEV, actuel.IgnorerGAEV, AValeur.IgnorerGAEV);
    groupe.Booleen(NomRES, actuel.ForcerAffectationRessources, AValeur.ForcerAffectationRessources);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FLectureAutoTev = AValeur;
    JournaliserGroupe(cIndexLectureAutoTev, groupe, true);
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur) {
    const TypeInfoExportCasIdProduit& actuel = FInfoExportCasIdProduit;
    TGroupeModifie groupe;
    groupe.Booleen(NomIDPR, actuel.RechercheParIdProduit, AValeur.RechercheParIdProduit);
    groupe.Cardinal(NomIDPD, actuel.Destinataire, AValeur.Destinataire);
    groupe.Chaine(NomIDPCR, actuel.CodeRapprochement, AValeur.CodeRapprochement);
    groupe.Chaine(NomIDPURL, actuel.UrlExport, AValeur.UrlExport);
    groupe.Booleen(NomIDPAUT, actuel.ExportAutoActif, AValeur.ExportAutoActif);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FInfoExportCasIdProduit = AValeur;
    JournaliserGroupe(cIndexInfoExportCasIdProduit, groupe);
}

void TParametresTachesAuto::SetParametresExportAutoICal(TypeExportAutoICal ATypeExportICAL,
                                                        const TypeParametresExportAutoICal& AValeur) {
    const int genre = int(ATypeExportICAL);
    if (genre >= cNbExportsAutoICal)
        return;
    TypeParametresExportAutoICal& actuel = FParametresExportAutoICal[genre];
    TGroupeModifie groupe;
    groupe.Booleen(NomICal("AC", genre), actuel.Activer, AValeur.Activer);
    groupe.Booleen(NomICal("ON", genre), actuel.ExportOnSave, AValeur.ExportOnSave);
    groupe.Booleen(NomICal("HF", genre), actuel.HeureFixe, AValeur.HeureFixe);
    groupe.Cardinal(NomICal("HE", genre), actuel.HeureExport, AValeur.HeureExport);
    groupe.Real(NomICal("PE", genre), actuel.PeriodeExport.FValeur, AValeur.PeriodeExport.FValeur);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    actuel = AValeur;
    JournaliserGroupe(cIndexParametresExportAutoICal, groupe);
    NotifierApresModification(QStringLiteral("PEXPICAL"), &ATypeExportICAL);
}

void TParametresTachesAuto::RejouerExport(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const bool cs = AParametres.GetBoolean(NomCS);
    TypeParametresExportAutoKv e = AIndex == cIndexExportKorvane ? FExportKorvane[cs] : FExportSocleEnt[cs];
    AParametres.TryGetBoolean(NomAC, e.Activer);
    uint32_t modif = 0;
    if (AParametres.TryGetCardinal(NomMO, modif))
        e.TypeModif = TMethodesModificationsExportAutoKv::CardinalEnEnsemble(modif);
    AParametres.TryGetBoolean(NomON, e.ExportOnSave);
    AParametres.TryGetBoolean(NomTE, e.ExportPourTousEtabs);
    AParametres.TryGetCardinal(NomHE, e.HeureExport);
    AParametres.TryGetBoolean(NomHF, e.HeureFixe);
    AParametres.TryGetReal(NomPE, e.PeriodeExport.FValeur);
    if (AIndex == cIndexExportKorvane)
        SetExportKorvane(cs, e);
    else
        SetExportSocleEnt(cs, e);
}

namespace {
template <class E>
void TryGetEnumeration(const TDictionnaireParametres& AParametres, const QString& ANom, E& AValeur, int ANombre) {
    uint32_t v = 0;
    // An ordinal outside the enumeration is left out.
    if (AParametres.TryGetCardinal(ANom, v) && v < uint32_t(ANombre))
        AValeur = E(v);
}
} // namespace

void TParametresTachesAuto::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexExportKorvane:
    case cIndexExportSocleEnt:
        RejouerExport(AIndex, AParametres);
        break;
    case cIndexSauvegardeTEV: {
        const bool cs = AParametres.GetBoolean(NomCS);
        TypeParametresSauvegarde s = FSauvegardeTEV[cs];
        AParametres.TryGetBoolean(NomAC, s.SauvegardeActive);
        AParametres.TryGetInteger(NomFR, s.FrequenceSauvegarde);
        AParametres.TryGetChaine(NomRE, s.RepertoireSauvegarde);
        AParametres.TryGetInteger(NomCD, s.CompteurDerniereSauvegarde);
        AParametres.TryGetDateTime(NomDD, s.DateDerniereSauvegarde);
        SetSauvegardeTEV(cs, s);
        break;
    }
    case cIndexCompteurSauvegardeTEV:
        SetCompteurSauvegardeTEV(AParametres.GetBoolean(NomCS), AParametres.GetInteger(NomCD));
        break;
    case cIndexArchivageTEV: {
        const bool cs = AParametres.GetBoolean(NomCS);
        TypeArchivageAutomatiqueTEV a = FArchivageTEV[cs];
        AParametres.TryGetBoolean(NomAC, a.Activation);
        uint32_t options = 0;
        if (AParametres.TryGetCardinal(NomOA, options))
            a.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(options);
        AParametres.TryGetCardinal(NomHA, a.HeureArchivage);
        AParametres.TryGetChaine(NomRE, a.Repertoire);
        AParametres.TryGetCardinal(NomMX, a.NombreMax);
        SetArchivageTEV(cs, a);
        break;
    }
    case cIndexLectureAutoTev: {
        TypeParametresLectureAutoTev l = FLectureAutoTev;
        TryGetEnumeration(AParametres, NomFQA, l.FrequenceDActivation, int(FA_Permanente) + 1);
        AParametres.TryGetDateTime(NomHIM, l.HeureImport);
        AParametres.TryGetCardinal(NomINT, l.IntervalleDImport);
        AParametres.TryGetChaine(NomREP, l.RepertoireDeLecture);
        for (int i = 0; i < cNbDatesGenerationTev; ++i)
            AParametres.TryGetDateTime(NomDateGenerationTev(i), l.DateGenerationTev[i]);
        uint32_t messages = 0;
        if (AParametres.TryGetCardinal(NomALTMessages, messages))
            l.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoTev::CardinalEnEnsemble(messages);
        AParametres.TryGetDateTime(NomDPI, l.DateTimeProchainImportAutoTev);
        TryGetEnumeration(AParametres, NomIMP, l.ImportAutomatiqueDe, int(TI_SN) + 1);
        AParametres.TryGetBoolean(NomGAEV, l.IgnorerGAEV);
        AParametres.TryGetBoolean(NomRES, l.ForcerAffectationRessources);
        SetLectureAutoTev(l);
        break;
    }
    case cIndexInfoExportCasIdProduit:
        // Assigned directly: the replay takes no copy and records nothing.
        AParametres.TryGetBoolean(NomIDPR, FInfoExportCasIdProduit.RechercheParIdProduit);
        TryGetEnumeration(AParametres, NomIDPD, FInfoExportCasIdProduit.Destinataire, int(DEIP_Kosmos) + 1);
        AParametres.TryGetChaine(NomIDPCR, FInfoExportCasIdProduit.CodeRapprochement);
        AParametres.TryGetChaine(NomIDPURL, FInfoExportCasIdProduit.UrlExport);
        AParametres.TryGetBoolean(NomIDPAUT, FInfoExportCasIdProduit.ExportAutoActif);
        break;
    case cIndexParametresExportAutoICal:
        for (int genre = 0; genre < cNbExportsAutoICal; ++genre) {
            TypeParametresExportAutoICal e = FParametresExportAutoICal[genre];
            AParametres.TryGetBoolean(NomICal("AC", genre), e.Activer);
            AParametres.TryGetBoolean(NomICal("ON", genre), e.ExportOnSave);
            AParametres.TryGetBoolean(NomICal("HF", genre), e.HeureFixe);
            AParametres.TryGetCardinal(NomICal("HE", genre), e.HeureExport);
            AParametres.TryGetReal(NomICal("PE", genre), e.PeriodeExport.FValeur);
            SetParametresExportAutoICal(TypeExportAutoICal(genre), e);
        }
        break;
    default:
        TParametresTachesAutoCP::AppliquerModification(AIndex, AParametres);
        break;
    }
}

// ---------------------------------------------------------------------------
// Folders of the timetable product

namespace {
// The program's own folder holds no writable data here: the data folder stands in for it.
QString DossierDonneesProgramme() { return win::DossierDonnees() + QStringLiteral("/Orvandel/"); }
} // namespace

QString TParametresTachesAuto::DossierSauvegardesTevParDefaut() {
    return DossierDonneesProgramme() + QStringLiteral("SAUVEGARDES");
}

QString TParametresTachesAuto::DossierArchivesTevParDefaut() {
    return DossierDonneesProgramme() + QStringLiteral("ARCHIVES");
}

QString TParametresTachesAuto::DossierSauvegardesTev(const TypeVersion& AVersion, bool AServeur) {
    return DossierTev(AVersion, AServeur, QStringLiteral("SAUVEGARDES"));
}

QString TParametresTachesAuto::DossierArchivesTev(const TypeVersion& AVersion, bool AServeur) {
    return DossierTev(AVersion, AServeur, QStringLiteral("ARCHIVES"));
}

} // namespace vsm
