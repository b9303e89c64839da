#include "services/grades/KorAppreciation.h"

#include "core/containers/ListeCardinal.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "services/grades/KorMoyenne.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorRelationPeriodeNotationClasse.h"
#include "services/grades/KorService.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace vsm {

namespace {

namespace UCN = UtilitairesCalculNote;

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }
TXiAppreciation& Appreciations() { return Base().Xi<TXiAppreciation>(); }
TXiService& Services() { return Base().Xi<TXiService>(); }

const TypeAppreciation* Lue(uint32_t ANumero) { return Appreciations().Contenu(ANumero); }

// The cursor on the appreciation of that key when there is one.
bool Positionner(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode, uint32_t ARang) {
    const uint32_t n = Appreciations().ChercherAppreciation(AEleve, AClasse, AService, APeriode, ARang);
    return n != 0 && Appreciations().GestionCourant()->Acceder(n);
}

// The numbers in key order: student, class, service, period, rank.
TCardinalDynArray EnOrdreDeCle(const TCardinalDynArray& ALus) {
    TCardinalDynArray ANumeros = ALus.Copy();
    auto cle = [](uint32_t n) {
        const TypeAppreciation* a = Lue(n);
        return std::make_tuple(a->NumeroEleve, a->NumeroClasse, a->NumeroService, a->NumeroPeriodeNotation, a->Rang);
    };
    std::stable_sort(ANumeros.begin(), ANumeros.end(), [&](uint32_t A, uint32_t B) { return cle(A) < cle(B); });
    return ANumeros;
}

template <class Filtre>
TCardinalDynArray Filtrer(const TCardinalDynArray& ANumeros, Filtre AGarder) {
    TypeListeCardinal gardes;
    for (uint32_t n : ANumeros)
        if (const TypeAppreciation* a = Lue(n); a && AGarder(*a))
            gardes.Append(n);
    return gardes.Items();
}

bool Parcourir(const TCardinalDynArray& ANumeros, TRappelParcoursBase ARappel, void* AData) {
    return ParcourirCurseur(Base(), Appreciations(), ANumeros, ARappel, AData);
}

// The student has an appreciation of rank 1 or above in the service.
bool AppreciationDansService(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode) {
    TCardinalDynArray numeros;
    Appreciations().ListerAppreciationsDEleveDansService(AEleve, AService, numeros);
    for (uint32_t n : numeros)
        if (const TypeAppreciation* a = Lue(n);
            a && a->NumeroClasse == AClasse && a->NumeroPeriodeNotation == APeriode && a->Rang >= 1)
            return true;
    return false;
}

bool Numerique(uint16_t ANote) { return UCN::EstNoteNumerique(ANote); }

// The period an evolution compares with: the official period before the
// current one when that is the second or third trimester or the second
// semester.
std::optional<uint32_t> PeriodePrecedente() {
    const TXiPeriodeNotation& periodes = Base().Xi<TXiPeriodeNotation>();
    const uint32_t courante = NumeroPeriodeNotationCourante();
    if (!periodes.EstPeriodeOfficielle(courante))
        return std::nullopt;
    switch (periodes.GetGenrePeriodeOfficielle(courante)) {
    case pnTrimestre2:
        return periodes.GetNumeroPeriodeOfficielle(pnTrimestre1);
    case pnTrimestre3:
        return periodes.GetNumeroPeriodeOfficielle(pnTrimestre2);
    case pnSemestre2:
        return periodes.GetNumeroPeriodeOfficielle(pnSemestre1);
    default:
        return std::nullopt;
    }
}

// The tolerance of the report card of the class for the current period (the
// default report card without one), as a grade code; 0 for no class.
uint16_t Tolerance(uint32_t AClasse) {
    TBaseXiAmb& base = Base();
    if (!base.Xi<TXiClasse>().ExisteArticle(AClasse))
        return 0;
    TXiBulletin& bulletins = base.Xi<TXiBulletin>();
    uint32_t bulletin =
        TRelationPeriodeNotationClasse::GetArticle(NumeroPeriodeNotationCourante(), AClasse).NumeroBulletin;
    if (!bulletins.ExisteArticle(bulletin))
        bulletin = bulletins.NumeroBulletinStandard();
    const TypeBulletin* b = bulletins.Contenu(bulletin);
    if (!b)
        return 0;
    const uint32_t dixiemes = std::min<uint32_t>(b->EvolutionEleve.Tolerance, 2559);
    uint16_t note = 0;
    UCN::ComposerNote(uint8_t(dixiemes / 10), uint16_t(dixiemes % 10 * 10), note);
    return note;
}

// The student's own comparison: grade additions on codes.
TypeEvolution ComparerEleve(uint16_t AActuelle, uint16_t APrecedente, uint16_t ATolerance) {
    if (!Numerique(AActuelle) || !Numerique(APrecedente))
        return TypeEvolution::Vide;
    if (UCN::AjouterNotes(AActuelle, ATolerance) < APrecedente)
        return TypeEvolution::Baisse;
    if (UCN::AjouterNotes(APrecedente, ATolerance) < AActuelle)
        return TypeEvolution::Hausse;
    return TypeEvolution::sTable;
}

// The distance to the class average now and before, on reals. An average
// that is no number gives no mark.
TypeEvolution ComparerAClasse(uint16_t AActuelle, uint16_t AClasse, uint16_t APrecedente, uint16_t AClasseAvant,
                              uint16_t ATolerance) {
    if (!Numerique(AActuelle) || !Numerique(AClasse) || !Numerique(APrecedente) || !Numerique(AClasseAvant))
        return TypeEvolution::Vide;
    const double d = UCN::NoteEnReel(AActuelle) - UCN::NoteEnReel(AClasse);
    const double e = UCN::NoteEnReel(APrecedente) - UCN::NoteEnReel(AClasseAvant);
    const double t = UCN::NoteEnReel(ATolerance);
    if (d + t < e)
        return TypeEvolution::Baisse;
    if (d > t + e)
        return TypeEvolution::Hausse;
    return TypeEvolution::sTable;
}

// The evolution entered by hand (rank 8).
TypeEvolution EvolutionSaisie(uint32_t AEleve, uint32_t AClasse, uint32_t AService) {
    const uint32_t n =
        Appreciations().ChercherAppreciation(AEleve, AClasse, AService, NumeroPeriodeNotationCourante(), 8);
    const TypeAppreciation* a = n ? Lue(n) : nullptr;
    return a ? a->Evolution : TypeEvolution::Vide;
}

uint32_t EleveCourant() { return Courant(Base().Xi<TXiEleve>()); }

} // namespace

// --- Lookups

bool ChercherAppreciation(uint32_t ARang, uint32_t AEleve, uint32_t AClasse, uint32_t APeriode) {
    return Positionner(AEleve, AClasse, Courant(Services()), APeriode, ARang);
}

bool ChercherAppreciationService(uint32_t AService, uint32_t AEleve, uint32_t ARang, uint32_t APeriode,
                                 uint32_t AClasse) {
    return Positionner(AEleve, AClasse, AService, APeriode, ARang);
}

bool ChercherAppreciationGenerale(uint32_t AEleve, uint32_t ARang, uint32_t AClasse, uint32_t APeriode) {
    return Positionner(AEleve, AClasse, 0, APeriode, ARang);
}

bool AppreciationGeneraleEleve(uint32_t AClasse, uint32_t APeriode) {
    return ChercherAppreciationGenerale(EleveCourant(), 0, AClasse, APeriode);
}

bool AppreciationServiceEleve(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode) {
    return ChercherAppreciationService(Courant(Services()), AEleve, 0, APeriode, AClasse);
}

bool ExisteAppreciationClassePeriode(uint32_t ARang, uint32_t AClasse, uint32_t APeriode) {
    TCardinalDynArray numeros;
    Appreciations().ListerAppreciationsDeClasse(AClasse, numeros);
    for (uint32_t n : numeros)
        if (const TypeAppreciation* a = Lue(n); a && a->NumeroPeriodeNotation == APeriode && a->Rang == ARang)
            return Appreciations().GestionCourant()->Acceder(n);
    return false;
}

bool AppreciationEleveDuService(uint32_t AClasse) {
    return AppreciationDansService(EleveCourant(), AClasse, Courant(Services()), NumeroPeriodeNotationCourante());
}

bool AppreciationEleveDuServiceOuSousServices(uint32_t AClasse) {
    if (AppreciationEleveDuService(AClasse))
        return true;
    const uint32_t service = Courant(Services());
    const TypeService* s = Services().Contenu(service);
    if (!s || !s->AfficherSousMatiere || !s->AppreciationParSousService)
        return false;
    const TRequetesServiceNotation& requetes = Base().Requetes<TRequetesServiceNotation>();
    const uint32_t periodeCalcul = PeriodeNotationCalcul().NumeroPeriodeNotation;
    TCardinalDynArray sousServices;
    Services().GetNumerosSousServices(service, sousServices);
    for (uint32_t ss : sousServices)
        if (requetes.EstPeriodeDuService(periodeCalcul, ss) &&
            AppreciationDansService(EleveCourant(), AClasse, ss, NumeroPeriodeNotationCourante()))
            return true;
    return false;
}

bool AppreciationGeneraleClasse(uint32_t AClasse) {
    return Positionner(0, AClasse, 0, Courant(Base().Xi<TXiPeriodeNotation>()), 9);
}

// --- Walks

bool ParcourirAppreciations(TRappelParcoursBase ARappel, void* AData) {
    return Parcourir(EnOrdreDeCle(Appreciations().Numeros()), ARappel, AData);
}

bool ParcourirAppreciationsDuService(TRappelParcoursBase ARappel, void* AData) {
    TCardinalDynArray numeros;
    Appreciations().ListerAppreciationsDeService(Courant(Services()), numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirAppreciationsGeneralesEleve(TRappelParcoursBase ARappel, void* AData) {
    TCardinalDynArray numeros;
    Appreciations().ListerAppreciationsDEleve(EleveCourant(), numeros);
    return Parcourir(Filtrer(numeros, [](const TypeAppreciation& A) { return A.NumeroService == 0; }), ARappel, AData);
}

bool ParcourirAppreciationsClasse(TRappelParcoursBase ARappel, void* AData) {
    TCardinalDynArray numeros;
    Appreciations().ListerAppreciationsDeClasse(Courant(Base().Xi<TXiClasse>()), numeros);
    return Parcourir(
        Filtrer(numeros, [](const TypeAppreciation& A) { return A.NumeroEleve == 0 && A.NumeroService == 0; }), ARappel,
        AData);
}

// --- Counts

uint32_t NombreAppreciationsProfesseur() {
    const uint32_t professeur = Courant(Base().Xi<TXiProfesseur>());
    if (professeur == 0)
        return 0;
    std::map<uint32_t, bool> siens;
    uint32_t nombre = 0;
    for (uint32_t n : Appreciations().Numeros()) {
        const uint32_t service = Lue(n)->NumeroService;
        if (service == 0)
            continue;
        auto it = siens.find(service);
        if (it == siens.end())
            it = siens.emplace(service, Services().EstProfesseurDuService(service, professeur)).first;
        nombre += it->second;
    }
    return nombre;
}

void CompterAppreciationsParGenre(TypeCompteursAppreciations& ACompteurs) {
    ACompteurs.fill(0);
    for (uint32_t n : Appreciations().Numeros()) {
        const TypeAppreciation& a = *Lue(n);
        if (a.NumeroService != 0)
            ++ACompteurs[0];
        else if (a.Rang == 0)
            ++ACompteurs[a.NumeroPeriodeNotation == 0 ? 1 : 2];
        else if (a.Rang <= 3)
            ++ACompteurs[3];
        else if (a.Rang <= 6)
            ++ACompteurs[4];
        else if (a.Rang == 7)
            ++ACompteurs[5];
        else if (a.Rang == 8)
            ++ACompteurs[6];
    }
}

// --- The appreciation under the cursor and others

bool AppreciationModifiable(uint32_t AService, uint32_t AProfesseur) {
    if (AService == 0) {
        // A general appreciation is for the main teacher of a class: that
        // right is the connected user's, decided by the staff services,
        // which this layer cannot reach yet. Refused meanwhile.
        return false;
    }
    SauverCourants();
    bool sien = false;
    if (Services().GestionCourant()->Acceder(AService))
        sien = ProfesseursDuServiceCourant().Contains(AProfesseur);
    RestaurerCourants();
    return sien;
}

uint32_t CodeAffichageRang(uint32_t ARang) { return ARang == 0 ? 4 : ARang == 7 ? 2 : 1; }

void TexteAppreciation(bool AMarque, QString& ATexte) {
    const TypeAppreciation* a = Lue(Courant(Appreciations()));
    ATexte = a ? a->Intitule : QString();
    if (AMarque)
        ATexte += QLatin1Char('*');
}

bool AppreciationVide() {
    const TypeAppreciation* a = Lue(Courant(Appreciations()));
    if (!a)
        return true;
    if (a->Rang == 8)
        return a->Evolution == TypeEvolution::Vide;
    for (QChar c : a->Intitule)
        if (!c.isSpace())
            return false;
    return true;
}

bool AppreciationValide(const TypeAppreciation& AAppreciation) {
    if (AAppreciation.NumeroEleve == 0)
        return AAppreciation.Rang == 9 || AAppreciation.NumeroService == 0;
    TBaseXiAmb& base = Base();
    if (!base.Xi<TXiEleve>().ExisteArticle(AAppreciation.NumeroEleve))
        return false;
    const TParametresAnnee& annee = base.ParametresAnnee();
    return base.Requetes<TRequetesEleve>().NombreClassesDEleve(AAppreciation.NumeroEleve, annee.PremiereDate(),
                                                               annee.DerniereDate()) > 0;
}

TypeEvolution EvolutionMoyenneService(uint32_t AService, uint32_t AClasse, uint16_t AMoyenne,
                                      const TypeEvolutionEleve& AReglages, uint16_t AMoyenneClasse) {
    const std::optional<uint32_t> precedente = PeriodePrecedente();
    if (!precedente || !AReglages.Affiche)
        return TypeEvolution::Vide;
    const uint16_t tolerance = Tolerance(AClasse);
    const uint32_t eleve = EleveCourant();
    switch (AReglages.GenreEvolution) {
    case TypeModeCalculEvolution::ASaisir:
        return EvolutionSaisie(eleve, AClasse, AService);
    case TypeModeCalculEvolution::ComparaisonEleve: {
        if (!Numerique(AMoyenne))
            return TypeEvolution::Vide;
        TypeTripleMoyennes avant;
        MoyenneEleveServicePourPeriode(eleve, AService, *precedente, TypeChoixNotation::NotationParDefaut, avant);
        return ComparerEleve(AMoyenne, avant.MoyenneNette, tolerance);
    }
    case TypeModeCalculEvolution::ComparaisonClasse: {
        if (!Numerique(AMoyenne) || !Numerique(AMoyenneClasse))
            return TypeEvolution::Vide;
        TypeTripleMoyennes avant, classeAvant;
        MoyenneEleveServicePourPeriode(eleve, AService, *precedente, TypeChoixNotation::NotationParDefaut, avant);
        uint32_t rang = 0;
        MoyenneClasseServicePourPeriode(AClasse, AService, 0, *precedente, TypeChoixNotation::NotationParDefaut, rang,
                                        classeAvant);
        return ComparerAClasse(AMoyenne, AMoyenneClasse, avant.MoyenneNette, classeAvant.MoyenneNette, tolerance);
    }
    }
    return TypeEvolution::Vide;
}

TypeEvolution EvolutionMoyenneGenerale(uint32_t AClasse, uint16_t AMoyenne, uint16_t AMoyennePrecedente, uint8_t AGenre,
                                       uint16_t AMoyenneClasse) {
    const std::optional<uint32_t> precedente = PeriodePrecedente();
    if (!precedente)
        return TypeEvolution::Vide;
    switch (AGenre) {
    case 0:
        return EvolutionSaisie(EleveCourant(), AClasse, 0);
    case 1:
        return ComparerEleve(AMoyenne, AMoyennePrecedente, Tolerance(AClasse));
    case 2: {
        if (!Numerique(AMoyenneClasse))
            return TypeEvolution::Vide;
        TypeTripleMoyennes classeAvant;
        uint32_t rang = 0;
        MoyenneGeneraleClassePourPeriode(AClasse, *precedente, 0, rang, classeAvant);
        return ComparerAClasse(AMoyenne, AMoyenneClasse, AMoyennePrecedente, classeAvant.MoyenneNette,
                               Tolerance(AClasse));
    }
    default:
        return TypeEvolution::Vide;
    }
}

void SauverCourants() {
    TBaseXiAmb& base = Base();
    for (int32_t i = 0; i < base.NombreTables(); ++i)
        if (TGestionCourant_* curseur = base.GetTableFromIndex(i)->GestionCourant())
            curseur->Sauver();
}

void RestaurerCourants() {
    TBaseXiAmb& base = Base();
    for (int32_t i = 0; i < base.NombreTables(); ++i)
        if (TGestionCourant_* curseur = base.GetTableFromIndex(i)->GestionCourant())
            curseur->Restaurer();
}

// --- Copying an appreciation

TDataCopieAppreciation::TDataCopieAppreciation(uint32_t ANoClasse, uint32_t ANoServiceSrce, uint32_t ANoGroupe)
    : FNumeroClasse(ANoClasse), FNumeroGroupe(ANoGroupe), FNumeroServiceSrce(ANoServiceSrce),
      FNumeroPeriodeNotationSrce(NumeroPeriodeNotationCourante()) {}

void TDataCopieAppreciation::InitialiseChampsDest(uint32_t ANoService, uint32_t ANoPeriodeNotation) {
    FNumeroServiceDest = ANoService;
    FNumeroPeriodeNotationDest = ANoPeriodeNotation;
}

bool TDataCopieAppreciation::LAppreciationPeutEtreCopieeSurLeServiceSelectionne(uint32_t ANumeroService,
                                                                                uint32_t ANumeroClasse,
                                                                                uint32_t ANumeroGroupe) const {
    if ((FNumeroClasse == 0 && FNumeroGroupe == 0) || FNumeroServiceSrce == 0 || FNumeroPeriodeNotationSrce == 0)
        return false;
    if (ANumeroClasse != FNumeroClasse || ANumeroGroupe != FNumeroGroupe)
        return false;
    return !(ANumeroService == FNumeroServiceSrce && NumeroPeriodeNotationCourante() == FNumeroPeriodeNotationSrce);
}

} // namespace vsm
