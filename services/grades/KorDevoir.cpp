#include "services/grades/KorDevoir.h"

#include "core/containers/EnsembleCardinal.h"
#include "core/journal/Traceur.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresVesmarin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorRelationDevoirService.h"
#include "services/grades/TraitementsAmb_RelationProfMetaMatiere.h"

namespace vsm {

namespace UCN = UtilitairesCalculNote;

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

TXiDevoir& Devoirs() { return Base().Xi<TXiDevoir>(); }

const TypeDevoir* Devoir(uint32_t ANumero) { return ANumero ? Devoirs().Contenu(ANumero) : nullptr; }
const TypeDevoir* DevoirCourant() { return Devoir(Courant(Devoirs())); }

bool Parcourir(std::span<const uint32_t> ANumeros, TRappelParcoursBase ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    TCurseurSauve sauve(devoirs.GestionCourant());
    bool resultat = false;
    for (uint32_t n : ANumeros) {
        devoirs.GestionCourant()->Acceder(n);
        resultat = ARappel(&base, AData);
        if (resultat)
            break;
    }
    return resultat;
}

// The assessments of the services, in the order met; each once unless
// duplicates are asked for. No period or closing filter, no sub-services.
std::vector<uint32_t> DevoirsDesServices(std::span<const uint32_t> AServices, bool AAvecDoublons) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    TCurseurSauve sauve(services.GestionCourant());
    struct TCollecte {
        TXiDevoir* Devoirs;
        TypeEnsembleCardinal Vus;
        bool AvecDoublons;
        std::vector<uint32_t> Resultat;
    } collecte{&base.Xi<TXiDevoir>(), {}, AAvecDoublons, {}};
    const TypeEnsembleCardinal sansFiltre;
    for (uint32_t s : AServices) {
        if (!services.GestionCourant()->Acceder(s))
            continue;
        ParcourirDevoirsDuService(
            [](TBaseXiAmb*, void* AData) {
                auto* c = static_cast<TCollecte*>(AData);
                const uint32_t d = Courant(*c->Devoirs);
                if (c->Vus.Add(d) || c->AvecDoublons)
                    c->Resultat.push_back(d);
                return false;
            },
            &collecte, false, sansFiltre, false, false, true, false);
    }
    return std::move(collecte.Resultat);
}

std::vector<uint32_t> DevoirsDeLaClasse(uint32_t ANumeroClasse, bool AAvecDoublons) {
    TCardinalDynArray services;
    if (ANumeroClasse)
        Base().Xi<TXiService>().GetNumerosServicesDeClasse(ANumeroClasse, true, services);
    return DevoirsDesServices(services, AAvecDoublons);
}

std::vector<uint32_t> DevoirsDuGroupe(uint32_t ANumeroGroupe) {
    TCardinalDynArray services;
    if (ANumeroGroupe)
        Base().Xi<TXiService>().GetNumerosServicesDeGroupe(ANumeroGroupe, false, services);
    return DevoirsDesServices(services, false);
}

TDateTime DerniereDate(const std::vector<uint32_t>& ADevoirs, TDateTime ALimite) {
    TDateTime resultat = 0;
    for (uint32_t n : ADevoirs) {
        const TypeDevoir* d = Devoir(n);
        if (d && d->DateDevoir > 0 && d->DateDevoir <= ALimite && d->DateDevoir > resultat)
            resultat = d->DateDevoir;
    }
    return resultat;
}

QString TexteBareme(const TypeDevoir* ADevoir) {
    if (!ADevoir)
        return {};
    // A scale reads "20", or "12,50" when it has hundredths.
    QString texte;
    UCN::FormaterNoteEntiere(ADevoir->Bareme, (ADevoir->Bareme & 0xFF) != 0, texte);
    return QStringLiteral("/") + texte;
}

QString TexteDateCreation(const TypeDevoir* ADevoir) {
    if (!ADevoir || int64_t(ADevoir->DateCreation) <= 0)
        return {};
    return FormatDateTime(QStringLiteral("dd/mm/yy à hh:nn"), ADevoir->DateCreation);
}

// The grades of the assessment under the cursor, each 1.00 on the general scale.
TypeTableauDeNotes TableauDuDevoirCourant() {
    TBaseXiAmb& base = Base();
    const TRequetesCalculMoyenne& calcul = base.Requetes<TRequetesCalculMoyenne>();
    TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    TypeTableauDeNotes tableau;
    UCN::InitialiserTableauDeNotes(tableau);
    TCardinalDynArray numeros;
    notes.ListerNotesDeDevoir(Courant(Devoirs()), numeros);
    for (uint32_t n : numeros)
        if (const TypeNoteDEleve* note = notes.Contenu(n))
            calcul.AjouterNote(note->Note, 256, false, false, false, calcul.Bareme(), false, tableau);
    return tableau;
}

} // namespace

// --- TDevoir

bool TDevoir::NotationClotureePourLeDevoirNumero(uint32_t ANumero) {
    TBaseXiAmb& base = Base();
    const TRequetesServiceNotation& requetes = base.Requetes<TRequetesServiceNotation>();
    TCardinalDynArray liens;
    base.Xi<TXiRelationDevoirService>().ListerRelationsDeDevoir(ANumero, liens);
    for (uint32_t lien : liens)
        if (requetes.EstRelationDevoirDansPeriodeCloturee(lien))
            return true;
    return false;
}

bool TDevoir::DevoirNumeroModifieDansVesmarin(uint32_t ANumero) {
    const TypeDevoir* d = Devoir(ANumero);
    return d && d->ModificationClient;
}

TypeListeCardinal TDevoir::ListeDevoirsDeLaPeriodeActive() {
    TXiDevoir& devoirs = Devoirs();
    TypeListeCardinal liste;
    for (uint32_t n : devoirs.EnumererNumeros())
        if (const TypeDevoir* d = devoirs.Contenu(n); d && d->EstExtraitPeriode)
            liste.Append(n);
    return liste;
}

QString TDevoir::StrBareme(uint32_t ANumero) { return TexteBareme(Devoir(ANumero)); }

QString TDevoir::StrDateCreation(uint32_t ANumero) { return TexteDateCreation(Devoir(ANumero)); }

// --- Cursor and flags

bool ChercherDevoirParIdent(uint32_t AIdent) {
    TXiDevoir& devoirs = Devoirs();
    uint32_t trouve = 0;
    for (uint32_t n : devoirs.EnumererNumeros()) {
        const TypeDevoir* d = devoirs.Contenu(n);
        if (!d || d->Ident != AIdent)
            continue;
        if (trouve)
            return false;
        trouve = n;
    }
    return trouve != 0 && devoirs.GestionCourant()->Acceder(trouve);
}

namespace {

bool ModifierDrapeau(bool TypeDevoir::*AChamp, bool AValeur) {
    TXiDevoir& devoirs = Devoirs();
    const uint32_t n = Courant(devoirs);
    const TypeDevoir* lu = n ? devoirs.Contenu(n) : nullptr;
    if (!lu)
        return false;
    TypeDevoir devoir = *lu;
    devoir.*AChamp = AValeur;
    try {
        devoirs.Modifier(n, devoir);
    } catch (const Exception& e) {
        TCustomTraceur::TracerChaine(TraceurGlobal(), QStringLiteral("Écriture refusée : ") + e.Message());
        return false;
    }
    return true;
}

} // namespace

bool ModifierExtraitListe(bool AValeur) { return ModifierDrapeau(&TypeDevoir::EstExtraitListe, AValeur); }
bool ModifierExtraitPeriode(bool AValeur) { return ModifierDrapeau(&TypeDevoir::EstExtraitPeriode, AValeur); }

bool MarquerExtraitListe(TBaseXiAmb*, void*) {
    ModifierExtraitListe(true);
    return false;
}

bool DemarquerExtraitListe(TBaseXiAmb*, void*) {
    ModifierExtraitListe(false);
    return false;
}

void RecalculerExtraitPeriode() {
    TXiDevoir& devoirs = Devoirs();
    TCurseurSauve sauve(devoirs.GestionCourant());
    for (uint32_t n : devoirs.Numeros()) {
        devoirs.GestionCourant()->Acceder(n);
        ModifierExtraitPeriode(DevoirDansPeriodeCalculStricte());
    }
}

bool DevoirVerrouille() {
    const uint32_t n = Courant(Devoirs());
    const TypeDevoir* d = Devoir(n);
    return d && (d->Verrouille || TDevoir::NotationClotureePourLeDevoirNumero(n));
}

// --- Walks

bool ParcourirDevoirs(TRappelParcoursBase ARappel, void* AData) {
    return Parcourir(Devoirs().Numeros(), ARappel, AData);
}

bool ParcourirDevoirsExtraitsPeriode(TRappelParcoursBase ARappel, void* AData) {
    TXiDevoir& devoirs = Devoirs();
    std::vector<uint32_t> extraits;
    for (uint32_t n : devoirs.IndexExtraction()->Numeros()) {
        const TypeDevoir* d = devoirs.Contenu(n);
        if (!d || !d->EstExtraitPeriode)
            break;
        extraits.push_back(n);
    }
    return Parcourir(extraits, ARappel, AData);
}

bool ParcourirDevoirsDeLaClasse(TRappelParcoursBase ARappel, void* AData, bool AAvecDoublons) {
    return Parcourir(DevoirsDeLaClasse(Courant(Base().Xi<TXiClasse>()), AAvecDoublons), ARappel, AData);
}

bool ParcourirDevoirsDuGroupe(TRappelParcoursBase ARappel, void* AData) {
    return Parcourir(DevoirsDuGroupe(Courant(Base().Xi<TXiGroupe>())), ARappel, AData);
}

bool ParcourirDevoirsDuProfesseur(TRappelParcoursBase ARappel, void* AData) {
    return Parcourir(DevoirsDuProfesseurNumero(Courant(Base().Xi<TXiProfesseur>())), ARappel, AData);
}

std::vector<uint32_t> DevoirsDuProfesseurNumero(uint32_t ANumeroProfesseur) {
    TBaseXiAmb& base = Base();
    if (!ANumeroProfesseur || !base.Xi<TXiProfesseur>().Contenu(ANumeroProfesseur))
        return {};
    TCardinalDynArray services;
    base.Xi<TXiService>().GetNumerosServicesDuProfesseur(ANumeroProfesseur, services);
    return DevoirsDesServices(services, false);
}

uint32_t NombreDevoirsDuProfesseurNumero(uint32_t ANumeroProfesseur) {
    return uint32_t(DevoirsDuProfesseurNumero(ANumeroProfesseur).size());
}

uint32_t NombreDevoirsDuProfesseur() { return NombreDevoirsDuProfesseurNumero(Courant(Base().Xi<TXiProfesseur>())); }

bool DevoirDuProfesseur(uint32_t ANumeroDevoir) {
    const std::vector<uint32_t> devoirs = DevoirsDuProfesseurNumero(Courant(Base().Xi<TXiProfesseur>()));
    return ANumeroDevoir != 0 && std::find(devoirs.begin(), devoirs.end(), ANumeroDevoir) != devoirs.end();
}

// DevoirAccessibleAuProfesseurConnecte and ProfesseurConnecteAAccesAuDevoir
// wait for the rights predicates and the connected teacher of the staff
// services; nothing here may guess them.

// --- Grades of the assessment

uint16_t PlusHauteNoteDuDevoir() {
    return Base().Requetes<TRequetesCalculMoyenne>().NoteMaximale(TableauDuDevoirCourant());
}

uint16_t PlusBasseNoteDuDevoir() {
    return Base().Requetes<TRequetesCalculMoyenne>().NoteMinimale(TableauDuDevoirCourant());
}

uint16_t NoteMedianeDuDevoir() {
    return Base().Requetes<TRequetesCalculMoyenne>().CalculerMediane(TableauDuDevoirCourant());
}

TDateTime DerniereDateDevoirDeLaClasse(uint32_t ANumeroClasse, TDateTime ALimite) {
    return DerniereDate(DevoirsDeLaClasse(ANumeroClasse, false), ALimite);
}

TDateTime DerniereDateDevoirDuGroupe(uint32_t ANumeroGroupe, TDateTime ALimite) {
    return DerniereDate(DevoirsDuGroupe(ANumeroGroupe), ALimite);
}

void EclaterServicesEtPeriodes(std::span<const TypeServiceEtPeriodes> AElements, TCardinalDynArray& AServices,
                               TCardinalDynArray& APeriodesA, TCardinalDynArray& APeriodesB) {
    const int32_t n = int32_t(AElements.size());
    AServices = TCardinalDynArray(n);
    APeriodesA = TCardinalDynArray(n);
    APeriodesB = TCardinalDynArray(n);
    for (int32_t i = 0; i < n; ++i) {
        AServices[i] = AElements[size_t(i)].NumeroService;
        APeriodesA[i] = AElements[size_t(i)].NumeroPeriodeNotationA;
        APeriodesB[i] = AElements[size_t(i)].NumeroPeriodeNotationB;
    }
}

QString TexteBaremeDevoirCourant() { return TexteBareme(DevoirCourant()); }

QString TexteDateCreationDevoirCourant() { return TexteDateCreation(DevoirCourant()); }

// --- Grades-file check

void CompterDevoirsDuProfesseur(TypeCompteursDevoirs& ACompteurs) {
    ACompteurs = {};
    // Whether the base is a teacher grades file is told by its stored form,
    // which cannot say so yet: every base answers "not a grades file".
}

void CompterDevoirsDuProfesseurDansFichierDeNotes(TypeCompteursDevoirs& ACompteurs) {
    ACompteurs = {};
    TBaseXiAmb& base = Base();
    const uint32_t compteur =
        base.ParametresVesmarin().GetCompteurIdentBaseDOrigine().GetCompteurIdent(QStringLiteral("TXiDevoir"));
    for (uint32_t n : DevoirsDuProfesseurNumero(Courant(base.Xi<TXiProfesseur>()))) {
        const TypeDevoir* d = Devoir(n);
        if (!d)
            continue;
        ++ACompteurs.NombreDevoirs;
        if (compteur < d->Ident)
            ++ACompteurs.NombreDevoirsCrees;
        else if (d->ModificationClient)
            ++ACompteurs.NombreDevoirsModifies;
    }
}

// --- Statistics per teacher and subject group

void AjouterStatistiquesProfMetaMatiere(uint32_t ANumeroDevoir) {
    TBaseXiAmb& base = Base();
    const TRequetesServiceNotation& requetes = base.Requetes<TRequetesServiceNotation>();
    TXiService& services = base.Xi<TXiService>();
    TXiRelationProfMetaMatiere& statistiques = base.Xi<TXiRelationProfMetaMatiere>();
    uint32_t numeroService = 0;
    uint32_t relation = requetes.GetRelationProfMetaMatiereDuDevoir(ANumeroDevoir, numeroService);
    if (relation == 0) {
        const TypeService* service = numeroService ? services.Contenu(numeroService) : nullptr;
        if (!service)
            return;
        if (!TraitementsAmb_RelationProfMetaMatiere::Creer(service->NumeroProfesseur,
                                                           services.GetNumeroMetaMatiere(numeroService),
                                                           requetes.GetNiveauDuService(numeroService)))
            return;
        relation = requetes.GetRelationProfMetaMatiereDuDevoir(ANumeroDevoir, numeroService);
    }
    const TypeRelationProfMetaMatiere* lue = relation ? statistiques.Contenu(relation) : nullptr;
    const TypeDevoir* devoir = Devoir(ANumeroDevoir);
    if (!lue || !devoir || !UCN::EstNoteNumerique(devoir->Moyenne))
        return;
    TypeRelationProfMetaMatiere stats = *lue;
    stats.Moyennes =
        UCN::AjouterNotesLongues(stats.Moyennes, UCN::MultiplierNotes(devoir->Moyenne, devoir->Coefficient));
    stats.EcartsSup =
        UCN::AjouterNotesLongues(stats.EcartsSup, UCN::MultiplierNotes(devoir->EcartSup, devoir->Coefficient));
    stats.EcartsInf =
        UCN::AjouterNotesLongues(stats.EcartsInf, UCN::MultiplierNotes(devoir->EcartInf, devoir->Coefficient));
    stats.Coefficients = UCN::AjouterNotesLongues(stats.Coefficients, devoir->Coefficient);
    TraitementsAmb_RelationProfMetaMatiere::Modifier(relation, stats);
}

void RecalculerStatistiquesProfMetaMatiere(uint32_t ANumeroProfesseur) {
    for (uint32_t n : DevoirsDuProfesseurNumero(ANumeroProfesseur))
        AjouterStatistiquesProfMetaMatiere(n);
}

} // namespace vsm
