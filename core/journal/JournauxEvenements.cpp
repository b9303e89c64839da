#include "core/journal/JournauxEvenements.h"

#include "core/journal/FormateurTexte.h"
#include "core/meta/EncodageChaines.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/system/Fichiers.h"
#include "core/system/FluxFichier.h"
#include "platform/rtl/DateTime.h"
#include "platform/win/Arguments.h"
#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include <algorithm>
#include <unistd.h>

namespace vsm {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString DossierApplicationParDefaut() { return win::DossierDonnees() + QStringLiteral("/Orvandel"); }

TypeDossierApplication gDossierApplication = nullptr;

bool OuvrirAvecXdgOpen(const QString& AChemin) {
    // The path is one argument of its own: nothing in it is read by a shell.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {AChemin});
}

TypeOuvrirDocument gOuvreur = nullptr;

QString AvecSeparateurFinal(const QString& ADossier) {
    if (ADossier.isEmpty() || ADossier.endsWith(u'/') || ADossier.endsWith(u'\\'))
        return ADossier;
    return ADossier + u'/';
}

// Copies ASource over ADestination; false, destination untouched when the copy fails.
bool CopierFichier(const QString& ASource, const QString& ADestination) {
    const QString temporaire = ADestination + QStringLiteral(".part");
    QFile::remove(temporaire);
    if (!QFile::copy(ASource, temporaire))
        return false;
    QFile::remove(ADestination);
    if (!QFile::rename(temporaire, ADestination)) {
        QFile::remove(temporaire);
        return false;
    }
    return true;
}

QString NomFichierProgramme() {
    QString chemin = win::Argument(0);
    if (chemin.isEmpty() && QCoreApplication::instance())
        chemin = QCoreApplication::applicationFilePath();
    return QFileInfo(chemin).fileName();
}

QString CheminProgramme() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(win::Argument(0)).absoluteFilePath();
}

} // namespace

// ---------------------------------------------------------------- hooks

TypeDossierApplication PoserDossierApplicationUtilisateur(TypeDossierApplication ADossier) {
    const TypeDossierApplication precedent = gDossierApplication;
    gDossierApplication = ADossier;
    return precedent;
}

QString DossierJournalParDefaut() {
    QString dossier = gDossierApplication ? gDossierApplication() : DossierApplicationParDefaut();
    if (dossier.isEmpty())
        dossier = DossierApplicationParDefaut();
    return AvecSeparateurFinal(dossier) + QStringLiteral("JournalEvenements");
}

TypeOuvrirDocument PoserOuvreurDocument(TypeOuvrirDocument AOuvreur) {
    const TypeOuvrirDocument precedent = gOuvreur;
    gOuvreur = AOuvreur;
    return precedent;
}

bool OuvrirDocument(const QString& AChemin) { return gOuvreur ? gOuvreur(AChemin) : OuvrirAvecXdgOpen(AChemin); }

// ---------------------------------------------------------------- TCategorie

TCategorie::TCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription, int32_t AIDMessages,
                       bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation)
    : FIdent(AIdent), FNom(ANom), FDescription(ADescription), FObligatoire(AObligatoire), FIDMessages(AIDMessages),
      FNiveauActivation(ANiveauActivation), FNiveauActivationMax(ANiveauActivationMax) {}

// ---------------------------------------------------------------- TCustomJournalEvenements

TCustomJournalEvenements::TCustomJournalEvenements() {
    const QString interne = QStringLiteral("Interne");
    TCustomJournalEvenements::DeclarerCategorie(interne, interne, interne, 1, true, 1, 1);
}

TCustomJournalEvenements::~TCustomJournalEvenements() = default;

void TCustomJournalEvenements::DeclarerCategorie(const QString& AIdent, const QString& ANom,
                                                 const QString& ADescription, int32_t AIDMessages, bool AObligatoire,
                                                 uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
    FCategories[AIdent] = std::make_unique<TCategorie>(AIdent, ANom, ADescription, AIDMessages, AObligatoire,
                                                       ANiveauActivationMax, ANiveauActivation);
}

TCategorie* TCustomJournalEvenements::DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) {
    TCategorie* categorie = Categorie(AIdent);
    if (categorie)
        categorie->SetNiveauActivation(ANiveau);
    return categorie;
}

TCategorie* TCustomJournalEvenements::Categorie(const QString& AIdent) const {
    const auto it = FCategories.find(AIdent);
    return it == FCategories.end() ? nullptr : it->second.get();
}

bool TCustomJournalEvenements::CategorieActive(const QString& AIdent, uint32_t ANiveau) const {
    const TCategorie* categorie = Categorie(AIdent);
    return categorie && categorie->NiveauActivation() >= ANiveau;
}

// ---------------------------------------------------------------- TJournalEvenementsHTML

TJournalEvenementsHTML::TJournalEvenementsHTML(const QString& ADossier)
    : FDossier(ADossier.isEmpty() ? DossierJournalParDefaut() : ADossier), FNomJournal(QStringLiteral("Journal")),
      FExtension(QStringLiteral(".log")), FPrefixeSauvegarde(QStringLiteral("Backup")),
      FDossierTemporaire(TPath::CheminTemporaire()), FTailleMax(1000000), FNombreMaxSauvegardes(10) {
    while (FDossier.size() > 1 && (FDossier.endsWith(u'/') || FDossier.endsWith(u'\\')))
        FDossier.chop(1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() { Fermer(); }

QString TJournalEvenementsHTML::NomFichier() { return FDossier + u'/' + FNomJournal + FExtension; }

void TJournalEvenementsHTML::Ouvrir() {
    if (FFormateur)
        return;
    const QString nom = NomFichier();
    if (!TFile::Exists(nom))
        TFluxFichier(nom, win::fmCreate | win::fmShareDenyNone);
    auto* flux = new TFluxFichier(nom, win::fmOpenReadWrite | win::fmShareDenyNone);
    FFormateur = Creer<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), true, flux, true);
}

void TJournalEvenementsHTML::Fermer() { FFormateur.reset(); }

TFlux* TJournalEvenementsHTML::Flux() {
    try {
        Ouvrir();
        return FFormateur->Flux();
    } catch (...) {
        return nullptr;
    }
}

void TJournalEvenementsHTML::EcrireEntete() {
    TDirectory::CreateDirectory(FDossier);
    if (TFile::Exists(NomFichier()))
        return;
    // The file went away under an open stream: start a new one.
    Fermer();
    EcrireTexte(EntetePage());
}

void TJournalEvenementsHTML::EcrireTexte(const QString& ATexte) {
    try {
        Ouvrir();
        FFormateur->Flux()->Seek(0, TypeOrigineFlux::soFin);
        FFormateur->EcrireTexte(ATexte);
    } catch (...) {
        // A journal never stops the program.
    }
}

QString TJournalEvenementsHTML::Echapper(const QString& ATexte) {
    QString resultat;
    resultat.reserve(ATexte.size() + 16);
    const qsizetype n = ATexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = ATexte[i].unicode();
        switch (c) {
        case u'\\':
            resultat += QStringLiteral("\\\\");
            break;
        case u'"':
            resultat += QStringLiteral("\\\"");
            break;
        case u'\'':
            resultat += QStringLiteral("\\'");
            break;
        case u'\r':
            // A CR LF pair is one line break.
            if (i + 1 < n && ATexte[i + 1] == u'\n')
                ++i;
            resultat += QStringLiteral("\\n");
            break;
        case u'\n':
            resultat += QStringLiteral("\\n");
            break;
        // "<" and ">" would let "</script>" or "<!--" end the script element.
        case u'<':
            resultat += QStringLiteral("\\x3C");
            break;
        case u'>':
            resultat += QStringLiteral("\\x3E");
            break;
        case u'&':
            resultat += QStringLiteral("\\x26");
            break;
        // Line terminators of the script language.
        case 0x2028:
            resultat += QStringLiteral("\\u2028");
            break;
        case 0x2029:
            resultat += QStringLiteral("\\u2029");
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                resultat += QStringLiteral("\\x") + QString::number(int(c), 16).rightJustified(2, u'0').toUpper();
            else
                resultat += QChar(c);
        }
    }
    return resultat;
}

QString TJournalEvenementsHTML::LigneEvenement(const QString& AProcessID, const QString& ANomCategorie,
                                               const QString& APriorite, const QString& AInfos, const QString& ADetail,
                                               const QString& ADate, const QString& AHeure) const {
    const QString valeurs[] = {AProcessID, ANomCategorie, APriorite, AInfos, ADetail, ADate, AHeure};
    QString ligne = QStringLiteral("<SCRIPT>AjouterEvenement (");
    bool premier = true;
    for (const QString& v : valeurs) {
        if (!premier)
            ligne += QStringLiteral(", ");
        premier = false;
        ligne += u'"' + Echapper(v) + u'"';
    }
    return ligne + QStringLiteral(");</SCRIPT>");
}

void TJournalEvenementsHTML::AjouterEvenement(const QString& ACategorie, const QString& APriorite,
                                              const QString& AInfos, const QString& ADetail, uint32_t ANiveau) {
    try {
        if (!CategorieActive(ACategorie, ANiveau))
            return;
        const QString nomCategorie = Categorie(ACategorie)->Nom();
        EcrireEntete();
        Ouvrir();
        const TDateTime maintenant = Now();
        const QString processID = QString::number(qint64(::getpid()));
        const QString heure = FormatDateTime(QStringLiteral("hh:nn:ss:z"), maintenant);
        const QString date = FormatDateTime(QStringLiteral("ddddd"), maintenant);
        if (FFormateur->Flux()->Size() > FTailleMax)
            Archiver(processID, date, heure);
        EcrireTexte(LigneEvenement(processID, nomCategorie, APriorite, AInfos, ADetail, date, heure));
    } catch (...) {
        // A journal never stops the program.
    }
}

void TJournalEvenementsHTML::Archiver(const QString& AProcessID, const QString& ADate, const QString& AHeure) {
    const QString nomSauvegarde = FDossier + u'/' + FPrefixeSauvegarde + u'_' +
                                  FormatDateTime(QStringLiteral("dd_mm_yy__hh_nn_ss_zzz"), Now()) + FExtension;
    // Without a complete copy the journal keeps its events and grows.
    if (!CopierFichier(NomFichier(), nomSauvegarde))
        return;
    TFlux* flux = FFormateur->Flux();
    if (!flux->SetSize(0))
        return;
    flux->Seek(0, TypeOrigineFlux::soDebut);
    EcrireTexte(EntetePage());
    const TCategorie* interne = Categorie(QStringLiteral("Interne"));
    EcrireTexte(LigneEvenement(AProcessID, interne ? interne->Nom() : QStringLiteral("Interne"),
                               ChargerChaineRessource(RS_PrioriteInfo), QStringLiteral("Taille maximale atteinte"),
                               QStringLiteral("Sauvegarde dans le fichier : ") + nomSauvegarde, ADate, AHeure));
    SupprimerSauvegardesEnTrop();
}

void TJournalEvenementsHTML::SupprimerSauvegardesEnTrop() {
    struct TSauvegarde {
        QString Chemin;
        TDateTime Creation;
    };
    std::vector<TSauvegarde> sauvegardes;
    const QDir dossier(FDossier);
    for (const QFileInfo& info : dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.fileName().startsWith(FPrefixeSauvegarde, Qt::CaseInsensitive))
            sauvegardes.push_back({info.absoluteFilePath(), TFile::CreationTime(info.absoluteFilePath())});
    }
    if (qsizetype(sauvegardes.size()) <= FNombreMaxSauvegardes)
        return;
    std::stable_sort(sauvegardes.begin(), sauvegardes.end(), [](const TSauvegarde& a, const TSauvegarde& b) {
        return a.Creation != b.Creation ? a.Creation < b.Creation : a.Chemin < b.Chemin;
    });
    // The oldest go until the limit holds again.
    const size_t enTrop = sauvegardes.size() - size_t(std::max(FNombreMaxSauvegardes, 0));
    for (size_t i = 0; i < enTrop; ++i)
        TFile::Delete(sauvegardes[i].Chemin);
}

void TJournalEvenementsHTML::Afficher() {
    try {
        EcrireEntete();
        const QString copie = AvecSeparateurFinal(FDossierTemporaire) + FNomJournal + QStringLiteral(".html");
        if (CopierFichier(NomFichier(), copie))
            OuvrirDocument(copie);
    } catch (...) {
    }
}

// ---------------------------------------------------------------- TJournalEvenementsWindows

QString TJournalEvenementsWindows::NomSource(const QString& ANomProgramme) {
    const qsizetype point = ANomProgramme.lastIndexOf(u'.');
    if (point <= 0)
        return ANomProgramme + u' ';
    return ANomProgramme.left(point) + u' ';
}

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : FLogger(std::make_unique<TEventLogger>(NomSource(NomFichierProgramme()))) {
    FLogger->AjouterClesDeRegistre(CheminProgramme());
}

TJournalEvenementsWindows::~TJournalEvenementsWindows() = default;

void TJournalEvenementsWindows::AjouterEvenement(const QString& ACategorie, const QString& APriorite,
                                                 const QString& AInfos, const QString& ADetail, uint32_t ANiveau) {
    try {
        if (!CategorieActive(ACategorie, ANiveau))
            return;
        const TCategorie* categorie = Categorie(ACategorie);
        const uint32_t idMessage = categorie ? uint32_t(categorie->IDMessages()) : 1;
        const QString message = ACategorie + kCRLF + AInfos + kCRLF + ADetail + kCRLF;
        if (APriorite == ChargerChaineRessource(RS_PrioriteInfo))
            FLogger->EcrireMessageInformation(message, idMessage, 0);
        else if (APriorite == ChargerChaineRessource(RS_PrioriteWarning))
            FLogger->EcrireMessageAvertissement(message, idMessage, 0);
        else if (APriorite == ChargerChaineRessource(RS_PrioriteSuccesSecurite))
            FLogger->EcrireMessageSuccesSecurite(message, idMessage, 0);
        else if (APriorite == ChargerChaineRessource(RS_PrioriteEchecSecurite))
            FLogger->EcrireMessageEchecSecurite(message, idMessage, 0);
        else
            FLogger->EcrireMessageErreur(message, idMessage, 0);
    } catch (...) {
    }
}

void TJournalEvenementsWindows::Afficher() {
    try {
        JournalSysteme().Afficher();
    } catch (...) {
    }
}

// ---------------------------------------------------------------- TJournaux

TJournaux::TJournaux() = default;
TJournaux::~TJournaux() = default;

void TJournaux::CreerJournaux() {
    FJournaux[GJE_HTML] =
        IPtr<IJournalEvenements>(static_cast<TCustomJournalEvenements*>(Creer<TJournalEvenementsHTML>()));
    FJournaux[GJE_Windows] = IPtr<IJournalEvenements>(Creer<TJournalEvenementsWindows>());
}

void TJournaux::AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                                 const QString& ADetail, uint32_t ANiveau) {
    for (int g = 0; g < 2; ++g) {
        if (FJournaux[g] && FActifs[g])
            FJournaux[g]->AjouterEvenement(ACategorie, APriorite, AInfos, ADetail, ANiveau);
    }
}

void TJournaux::DeclarerCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                  int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                  uint32_t ANiveauActivation) {
    for (auto& journal : FJournaux) {
        if (journal)
            journal->DeclarerCategorie(AIdent, ANom, ADescription, AIDMessages, AObligatoire, ANiveauActivationMax,
                                       ANiveauActivation);
    }
}

void TJournaux::DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) {
    for (auto& journal : FJournaux) {
        if (journal)
            journal->DefinirNiveauCategorie(AIdent, ANiveau);
    }
}

void TJournaux::ActiverJournal(TypeGenreJournalEvenement AGenre, bool AActif) {
    if (AGenre <= GJE_Windows)
        FActifs[AGenre] = AActif;
}

IPtr<IJournalEvenements> TJournaux::Journal(TypeGenreJournalEvenement AGenre) {
    return AGenre <= GJE_Windows ? FJournaux[AGenre] : nullptr;
}

QString TJournaux::NomFichier(TypeGenreJournalEvenement AGenre) {
    const IPtr<IJournalEvenementsFichier> fichier = Supports<IJournalEvenementsFichier>(Journal(AGenre));
    return fichier ? fichier->NomFichier() : QString();
}

TFlux* TJournaux::Flux(TypeGenreJournalEvenement AGenre) {
    const IPtr<IJournalEvenementsFichier> fichier = Supports<IJournalEvenementsFichier>(Journal(AGenre));
    return fichier ? fichier->Flux() : nullptr;
}

void TJournaux::Afficher(TypeGenreJournalEvenement AGenre) {
    if (const IPtr<IJournalEvenements> journal = Journal(AGenre))
        journal->Afficher();
}

IPtr<IJournauxEvenements> JournauxEvenements() { return Extension<IJournauxEvenements>(); }

} // namespace vsm

// ---------------------------------------------------------------- the viewer page

namespace vsm {

// Events follow the page as script lines calling AjouterEvenement. The page
// shows every value as text (never as markup), so an event cannot add markup
// or scripts to it.
QString TJournalEvenementsHTML::EntetePage() {
    static const char16_t kPage[] = uR"PAGE(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Journal d'évènements</title>
<style>
body { font-family: sans-serif; font-size: 10pt; }
table { border-collapse: collapse; }
th { background-color: #D0D8E8; text-align: left; padding: 2px 6px; }
td { padding: 2px 6px; vertical-align: top; white-space: pre-wrap; }
.filtres td { white-space: normal; }
input.nombre { width: 3em; }
</style>
<script>
var Evenements = [];

function Nombre(ATexte) {
  var n = parseInt(ATexte, 10);
  return isNaN(n) ? 0 : n;
}

function AjouterEvenement(AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  var d = String(AStringDate).split("/");
  var t = String(AStringTime).split(":");
  var instant = new Date(Nombre(d[2]), Nombre(d[1]) - 1, Nombre(d[0]),
                         Nombre(t[0]), Nombre(t[1]), Nombre(t[2]), Nombre(t[3])).getTime();
  Evenements.push({ numero: Evenements.length, processID: String(AProcessID), categorie: String(ACategorie),
                    priorite: String(APriorite), infos: String(AInfos), detail: String(ADetail),
                    date: String(AStringDate), heure: String(AStringTime), instant: instant });
}

function RemplirChoix(AId, AChamp) {
  var liste = document.getElementById(AId);
  var vus = {};
  liste.options.length = 0;
  liste.add(new Option("", ""));
  for (var i = 0; i < Evenements.length; i++) {
    var v = Evenements[i][AChamp];
    if (!Object.prototype.hasOwnProperty.call(vus, v)) {
      vus[v] = true;
      liste.add(new Option(v, v));
    }
  }
}

function Valeur(AId) { return document.getElementById(AId).value; }

// The instant of a filter date; null when its day, month or year is missing.
function LireInstant(APrefixe, AHeureDefaut, AMinuteDefaut, AFin) {
  var j = Valeur(APrefixe + "Jour"), m = Valeur(APrefixe + "Mois"), a = Valeur(APrefixe + "Annee");
  if (j === "" || m === "" || a === "")
    return null;
  var h = Valeur(APrefixe + "Heure"), mn = Valeur(APrefixe + "Minute");
  var heure = h === "" ? AHeureDefaut : Nombre(h);
  var minute = mn === "" ? AMinuteDefaut : Nombre(mn);
  var fin = AFin ? 59999 : 0;
  return new Date(2000 + Nombre(a), Nombre(m) - 1, Nombre(j), heure, minute, 0, 0).getTime() + fin;
}

function Cellule(ALigne, ATexte) {
  var c = document.createElement("td");
  c.appendChild(document.createTextNode(ATexte));
  ALigne.appendChild(c);
}

function Afficher() {
  var processID = Valeur("filtreProcessID"), categorie = Valeur("filtreCategorie"), priorite = Valeur("filtrePriorite");
  var debut = LireInstant("debut", 0, 0, false), fin = LireInstant("fin", 23, 59, true);
  var corps = document.getElementById("lignes");
  while (corps.firstChild)
    corps.removeChild(corps.firstChild);
  var couleurs = ["#FFFFFF", "#F3F3F3"], indiceCouleur = 1, precedent = null;
  for (var i = 0; i < Evenements.length; i++) {
    var e = Evenements[i];
    if ((processID !== "" && e.processID !== processID) || (categorie !== "" && e.categorie !== categorie) ||
        (priorite !== "" && e.priorite !== priorite) || (debut !== null && e.instant < debut) ||
        (fin !== null && e.instant > fin))
      continue;
    if (precedent === null || precedent !== e.instant)
      indiceCouleur = 1 - indiceCouleur;
    precedent = e.instant;
    var ligne = document.createElement("tr");
    ligne.style.backgroundColor = couleurs[indiceCouleur];
    Cellule(ligne, e.processID);
    Cellule(ligne, e.categorie);
    Cellule(ligne, e.priorite);
    Cellule(ligne, e.infos);
    Cellule(ligne, e.detail);
    Cellule(ligne, e.date);
    Cellule(ligne, e.heure);
    corps.appendChild(ligne);
  }
}

function Initialisation() {
  RemplirChoix("filtreProcessID", "processID");
  RemplirChoix("filtreCategorie", "categorie");
  RemplirChoix("filtrePriorite", "priorite");
  Evenements.sort(function (a, b) { return a.instant !== b.instant ? b.instant - a.instant : a.numero - b.numero; });
  Afficher();
}

window.onload = Initialisation;
</script>
</head>
<body>
<noscript><p>Pour afficher le journal d'évènements vous devez activer le Javascript.</p></noscript>
<p>Choisissez les filtres à appliquer sur les évènements du journal :</p>
<form onsubmit="Afficher(); return false;">
<table class="filtres">
<tr><td>ProcessID</td><td><select id="filtreProcessID"></select></td></tr>
<tr><td>Catégorie</td><td><select id="filtreCategorie"></select></td></tr>
<tr><td>Priorité</td><td><select id="filtrePriorite"></select></td></tr>
<tr><td>Du</td><td><input id="debutJour" class="nombre">/<input id="debutMois" class="nombre">/20<input id="debutAnnee" class="nombre">
 <input id="debutHeure" class="nombre">:<input id="debutMinute" class="nombre"></td></tr>
<tr><td>Au</td><td><input id="finJour" class="nombre">/<input id="finMois" class="nombre">/20<input id="finAnnee" class="nombre">
 <input id="finHeure" class="nombre">:<input id="finMinute" class="nombre"></td></tr>
</table>
<input type="submit" value="Valider">
</form>
<p>Liste des évènements correspondants aux filtres appliqués :</p>
<table>
<thead><tr><th>ProcessID</th><th>Catégorie</th><th>Priorité</th><th>Description</th><th>Detail</th><th>Date</th><th>Heure</th></tr></thead>
<tbody id="lignes"></tbody>
</table>)PAGE";
    // The byte-order mark comes first in the file.
    return QChar(0xFEFF) + QString::fromUtf16(kPage).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace vsm
