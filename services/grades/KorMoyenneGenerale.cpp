// The averages above one student in one service: general, subject-group,
// class, group and establishment averages, physical education over the
// year, and the yearly averages and exam points built from period averages.

#include "services/grades/KorMoyenne.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/RequetesVisu_CalculMoyenne.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresBrevet.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorRelationPeriodeNotationClasse.h"
#include "services/grades/KorZentil.h"
#include "services/grades/TraitementsAmb_CoefficientGeneral.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace vsm {

namespace {

namespace UCN = UtilitairesCalculNote;

constexpr uint16_t cUn = UCN::CoefficientUn;

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }
const TRequetesCalculMoyenne& Calcul() { return Base().Requetes<TRequetesCalculMoyenne>(); }
const TRequetesEleve& RequetesEleve() { return Base().Requetes<TRequetesEleve>(); }
const TRequetesServiceNotation& RequetesService() { return Base().Requetes<TRequetesServiceNotation>(); }
TXiService& Services() { return Base().Xi<TXiService>(); }
TXiEleve& Eleves() { return Base().Xi<TXiEleve>(); }

bool ZentilActif() { return GenreZentil() != SansZentil; }

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal e;
    for (uint32_t n : ANumeros)
        e.Add(n);
    return e;
}

// A grade table emptied on every way out.
struct TTable {
    TypeTableauDeNotes T;
    TTable() { UCN::InitialiserTableauDeNotes(T); }
    ~TTable() { UCN::ViderTableauDeNotes(T); }
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;
};

// One average entered on the default scale, neither optional nor above half.
void Ajouter(TypeTableauDeNotes& ATableau, uint16_t ANote, uint16_t ACoefficient, bool ABonus) {
    Calcul().AjouterNote(ANote, ACoefficient, false, ABonus, false, Calcul().Bareme(), false, ATableau);
}

// The three tables of a combination.
struct TTables {
    TTable R, N, Z;
    // The net average weighs ACoefficientNette when given (0 included).
    void Ajouter(const TypeTripleMoyennes& AMoyennes, uint16_t ACoefficient, bool ABonus,
                 std::optional<uint16_t> ACoefficientNette = std::nullopt) {
        vsm::Ajouter(R.T, AMoyennes.MoyenneBrute, ACoefficient, ABonus);
        vsm::Ajouter(N.T, AMoyennes.MoyenneNette, ACoefficientNette.value_or(ACoefficient), ABonus);
        if (ZentilActif())
            vsm::Ajouter(Z.T, AMoyennes.ZentilMoyenne, ACoefficient, ABonus);
    }
};

uint16_t Simple(const TypeTableauDeNotes& ATableau) {
    return Calcul().CalculerMoyenne(ATableau, false, cUn, cUn, Type_Arrondi::PasDArrondi);
}
uint16_t Nette(const TypeTableauDeNotes& ATableau, Type_Arrondi::TypeArrondi AArrondi) {
    return Calcul().CalculerMoyenne(ATableau, true, cUn, cUn, AArrondi);
}

// Plain averages of the three tables.
void Simples(const TTables& ATables, TypeTripleMoyennes& AMoyennes) {
    AMoyennes.MoyenneBrute = Simple(ATables.R.T);
    AMoyennes.MoyenneNette = Simple(ATables.N.T);
    AMoyennes.ZentilMoyenne = Simple(ATables.Z.T);
}

// Raw plain, net and harmonised with options and the rounding.
void Nettes(const TTables& ATables, Type_Arrondi::TypeArrondi AArrondi, TypeTripleMoyennes& AMoyennes) {
    AMoyennes.MoyenneBrute = Simple(ATables.R.T);
    AMoyennes.MoyenneNette = Nette(ATables.N.T, AArrondi);
    AMoyennes.ZentilMoyenne = Nette(ATables.Z.T, AArrondi);
}

void Copier(const TypeTableauDeNotes& ASource, TypeTableauDeNotes* ACible) {
    if (!ACible)
        return;
    for (int32_t i = 1; i <= ASource.NombreTotalNotes; ++i)
        Ajouter(*ACible, ASource.GetNote(i), cUn, false);
}

// The rank of ANote among the numeric grades of the table; 0 for no number.
uint32_t Rang(uint16_t ANote, const TypeTableauDeNotes& ATableau) {
    if (!UCN::EstNoteNumerique(ANote))
        return 0;
    const int32_t rang = UCN::RangNote(ANote, Calcul().Bareme(), ATableau);
    return rang > 0 ? uint32_t(rang) : 0;
}

// A subject service not attached to another: its averages count in general
// averages (those of attached services reach them through it).
bool CompteDansMoyenneGenerale(uint32_t AService) {
    const TypeService* s = Services().Contenu(AService);
    return s && s->GenreService == GS_Matiere && Services().GetNumeroServiceRattachement(AService) == 0;
}

// A subject service of its own whose averages are a bonus.
bool EstServiceBonus(uint32_t AService) {
    const TypeService* s = Services().Contenu(AService);
    return s && s->GenreService == GS_Matiere && s->IdentServiceRattachement == 0 && s->Facultatif;
}

// The general coefficient of the service's subject for the student's
// coefficient set in the calculation period; 1.00 when none applies.
uint16_t CoefficientGeneral(uint32_t AEleve, uint32_t AService) {
    TBaseXiAmb& base = Base();
    TCurseurSauve service(Services());
    TCurseurSauve coefficient(base.Xi<TXiCoefficientGeneral>());
    const uint32_t periode = PeriodeNotationCalcul().NumeroPeriodeNotation;
    const uint32_t jeu = RequetesEleve().GetNumeroJeuCoefficientDEleve(AEleve, periode);
    Services().GestionCourant()->Acceder(AService);
    if (!TraitementsAmb_CoefficientGeneral::ChercherCoefficientDuService(0, jeu, periode))
        return cUn;
    const TypeCoefficientGeneral* c =
        base.Xi<TXiCoefficientGeneral>().Contenu(Courant(base.Xi<TXiCoefficientGeneral>()));
    return c ? c->Coefficient : cUn;
}

// The student's triple in a service: yearly over the whole year.
void MoyenneDuService(uint32_t AService, uint32_t AProfesseur, uint32_t AClasse, TDateTime ADateLimite,
                      bool AAvecSousServices, bool AAvecServicesRattaches, TypeTripleMoyennes& AMoyennes) {
    if (PeriodeNotationCalcul().ChoixNotation == TypeChoixNotation::AnneeComplete)
        CalculerMoyennesAnnuelles(AService, AProfesseur, AClasse, true, nullptr, nullptr, AMoyennes.ZentilMoyenne,
                                  AMoyennes.MoyenneNette, AMoyennes.MoyenneBrute);
    else
        CalculerMoyenneEleveService(AService, AProfesseur, AClasse, true, AMoyennes.ZentilMoyenne,
                                    AMoyennes.MoyenneNette, AMoyennes.MoyenneBrute, ADateLimite, AAvecServicesRattaches,
                                    AAvecSousServices);
}

// Raw with 1.00, net with the general coefficient, harmonised with 1.00.
void AjouterServiceAuGeneral(TTables& ATables, uint32_t AEleve, uint32_t AService, uint32_t AProfesseur,
                             uint32_t AClasse, TDateTime ADateLimite) {
    TypeTripleMoyennes m;
    MoyenneDuService(AService, AProfesseur, AClasse, ADateLimite, true, true, m);
    ATables.Ajouter(m, cUn, EstServiceBonus(AService), CoefficientGeneral(AEleve, AService));
}

// The services the student follows over the calculation period, history of
// arts masked as the settings ask.
TypeEnsembleCardinal ServicesDeLEleve(uint32_t AEleve) {
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    TCardinalDynArray services;
    RequetesService().GetServicesDEleve(AEleve, true, calcul.DateDebutNotation, calcul.DateFinNotation, services);
    return EnsembleDe(services);
}

// Each student in ascending number with the student cursor on him.
void PourChaqueEleve(const TCardinalDynArray& ALus, const std::function<void(uint32_t)>& AFaire) {
    TCardinalDynArray AEleves = ALus.Copy();
    std::sort(AEleves.begin(), AEleves.end());
    TCurseurSauve sauve(Eleves());
    for (uint32_t e : AEleves) {
        Eleves().GestionCourant()->Acceder(e);
        AFaire(e);
    }
}

TCardinalDynArray ElevesDeClasse(uint32_t AClasse) {
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    TCardinalDynArray eleves;
    if (AClasse)
        RequetesEleve().GetElevesDeClasse(AClasse, false, calcul.DateDebutNotation, calcul.DateFinNotation, eleves);
    return eleves;
}

TCardinalDynArray ElevesDeGroupe(uint32_t AGroupe) {
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    TCardinalDynArray eleves;
    if (AGroupe)
        RequetesEleve().GetElevesDeGroupe(AGroupe, GAEV_SansImportance, calcul.DateDebutNotation,
                                          calcul.DateFinNotation, eleves);
    return eleves;
}

uint32_t ClasseEnFinDePeriode(uint32_t AEleve) {
    return RequetesEleve().GetClasseDEleveALaDate(AEleve, PeriodeNotationCalcul().DateFinNotation);
}

// Rounding of class and group averages: the calculation period's relation.
Type_Arrondi::TypeArrondi ArrondiMoyClasseGroupe(uint32_t AService) {
    const uint32_t periode = PeriodeNotationCalcul().NumeroPeriodeNotation;
    if (PeriodeNotationCalcul().ChoixNotation == TypeChoixNotation::TousLesDevoirs || periode == 0)
        return Type_Arrondi::PasDArrondi;
    TXiRelationPeriodeNotationService& relations = Base().Xi<TXiRelationPeriodeNotationService>();
    const uint32_t n = relations.ChercherRelationService(periode, AService);
    const TypeRelationPeriodeNotationService* r = n ? relations.Contenu(n) : nullptr;
    return r ? r->ArrondiMoyClasseGroupe : Type_Arrondi::PasDArrondi;
}

// The services of a subject group that count in general averages.
bool ServiceDeMetaMatiere(uint32_t AService, const TypeEnsembleCardinal& AMetaMatieres) {
    return CompteDansMoyenneGenerale(AService) && AMetaMatieres.Contains(Services().GetNumeroMetaMatiere(AService));
}

bool AServiceDeMetaMatieres(const TCardinalDynArray& AServices, const TypeEnsembleCardinal& AMetaMatieres) {
    for (uint32_t s : AServices)
        if (ServiceDeMetaMatiere(s, AMetaMatieres))
            return true;
    return false;
}

TypeEnsembleCardinal Singleton(uint32_t ANumero) {
    TypeEnsembleCardinal e;
    e.Add(ANumero);
    return e;
}

// The student's services of the subject groups (with a teacher, his only).
TypeEnsembleCardinal ServicesDeMetaMatieres(uint32_t AEleve, const TypeEnsembleCardinal& AMetaMatieres,
                                            uint32_t AProfesseur) {
    TypeEnsembleCardinal services;
    for (uint32_t s : ServicesDeLEleve(AEleve))
        if (ServiceDeMetaMatiere(s, AMetaMatieres) &&
            (AProfesseur == 0 || Services().EstProfesseurDuService(s, AProfesseur)))
            services.Add(s);
    return services;
}

// Class and group subject-group averages over a list of students.
void MoyenneMetaMatieresDesEleves(const TCardinalDynArray& AEleves, const TypeEnsembleCardinal& AMetaMatieres,
                                  uint32_t AProfesseur, uint32_t AClasse, bool AClasseDeChacun, TTables& ATables) {
    PourChaqueEleve(AEleves, [&](uint32_t AEleve) {
        TypeTripleMoyennes m;
        const uint32_t classe = AClasseDeChacun ? ClasseEnFinDePeriode(AEleve) : AClasse;
        MoyenneGeneraleEleveSurServices(ServicesDeMetaMatieres(AEleve, AMetaMatieres, AProfesseur), AProfesseur, classe,
                                        m);
        ATables.Ajouter(m, cUn, false);
    });
}

void MoyenneClasseMetaMatieresTables(uint32_t AClasse, const TypeEnsembleCardinal& AMetaMatieres, uint32_t AProfesseur,
                                     TTables& ATables, bool& AAvecService) {
    TCardinalDynArray services;
    Services().GetNumerosServicesDeClasse(AClasse, true, services);
    AAvecService = AServiceDeMetaMatieres(services, AMetaMatieres);
    if (AAvecService)
        MoyenneMetaMatieresDesEleves(ElevesDeClasse(AClasse), AMetaMatieres, AProfesseur, AClasse, false, ATables);
}

// Every class in ascending number with the class cursor on it.
void PourChaqueClasse(const std::function<void(uint32_t)>& AFaire) {
    TXiClasse& classes = Base().Xi<TXiClasse>();
    TCurseurSauve sauve(classes);
    TCardinalDynArray numeros;
    classes.GetNumerosClasses(numeros);
    for (uint32_t c : EnsembleDe(numeros).GetItems()) {
        classes.GestionCourant()->Acceder(c);
        AFaire(c);
    }
}

// When no average comes out of a table of special codes only: exempt when
// there is an exempt grade and no more absent than exempt ones, else absent.
uint16_t CodeSansMoyenne(uint16_t ANette, uint32_t AAbsents, uint32_t ADispenses) {
    if (ANette != UCN::NotePasDeMoyenne)
        return ANette;
    if (ADispenses > 0 && AAbsents <= ADispenses)
        return UCN::NoteDispense;
    if (AAbsents > 0)
        return UCN::NoteAbsent;
    return ANette;
}

} // namespace

// --- The state of the calculation period, put back on every way out

TEtatPeriodeCalculSauve::TEtatPeriodeCalculSauve()
    : FCalcul(PeriodeNotationCalcul()), FPeriode(NumeroPeriodeNotationCourante()), FChoix(ChoixNotationCourant()),
      FGenre(GenreNotationCourant()), FChoixParGenre(ChoixParGenreNotation()) {}

TEtatPeriodeCalculSauve::~TEtatPeriodeCalculSauve() {
    ChoixParGenreNotation() = FChoixParGenre;
    SetGenreNotationCourant(FGenre);
    SetChoixNotationCourant(FChoix);
    SetNumeroPeriodeNotationCourante(FPeriode);
    PeriodeNotationCalcul() = FCalcul;
}

void DefinirPeriodeCalcul(uint32_t APeriode, TypeChoixNotation AChoix) {
    SetChoixNotationCourant(AChoix);
    SetNumeroPeriodeNotationCourante(APeriode);
    CalculerPeriodeNotationCalcul(PeriodeNotationCalcul());
}

// --- Students

void EgaliserCoefficientsNuls(TypeTableauDeNotes& ATableau) {
    if (ATableau.NombreTotalNotes <= 1 || ATableau.NombreNotes == 0)
        return;
    uint32_t somme = 0;
    for (int32_t i = 1; i <= ATableau.NombreTotalNotes; ++i)
        if (UCN::EstNoteNumerique(ATableau.GetNote(i)) && !ATableau.GetFacultatifBonus(i) &&
            !ATableau.GetFacultatifNote(i))
            somme += ATableau.GetCoefficient(i);
    if (somme != 0)
        return;
    // Special codes keep their coefficient 0: they never weigh.
    for (int32_t i = 1; i <= ATableau.NombreTotalNotes; ++i)
        if (UCN::EstNoteNumerique(ATableau.GetNote(i)))
            ATableau.SetCoefficient(i, cUn);
}

void MoyenneGeneraleEleveSurServices(const TypeEnsembleCardinal& AServices, uint32_t AProfesseur, uint32_t AClasse,
                                     TypeTripleMoyennes& AMoyennes) {
    AMoyennes = TypeTripleMoyennes();
    if (AServices.Count() == 0)
        return;
    const uint32_t eleve = Courant(Eleves());
    TTables tables;
    for (uint32_t s : AServices.GetItems()) {
        const TypeService* service = Services().Contenu(s);
        if (!service || service->GenreService != GS_Matiere)
            continue;
        AjouterServiceAuGeneral(tables, eleve, s, AProfesseur, AClasse, 0);
    }
    AMoyennes.MoyenneBrute = Simple(tables.R.T);
    EgaliserCoefficientsNuls(tables.N.T);
    AMoyennes.MoyenneNette = Nette(tables.N.T, Type_Arrondi::PasDArrondi);
    AMoyennes.ZentilMoyenne = Nette(tables.Z.T, Type_Arrondi::PasDArrondi);
}

void MoyenneGeneraleEleve(uint32_t AProfesseur, uint32_t AClasse, TypeTripleMoyennes& AMoyennes,
                          TDateTime ADateLimite) {
    AMoyennes = TypeTripleMoyennes();
    const uint32_t eleve = Courant(Eleves());
    TTables tables;
    for (uint32_t s : ServicesDeLEleve(eleve).GetItems()) {
        if (!CompteDansMoyenneGenerale(s))
            continue;
        const uint32_t classe = Services().Contenu(s)->NumeroClasse;
        if (AClasse != 0 && classe != 0 && classe != AClasse)
            continue;
        AjouterServiceAuGeneral(tables, eleve, s, AProfesseur, AClasse, ADateLimite);
    }
    Nettes(tables, ArrondiDeLaClasseEtPeriode(AClasse, PeriodeNotationCalcul().NumeroPeriodeNotation), AMoyennes);
}

void MoyenneEleveMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, uint32_t AClasse,
                             TypeTripleMoyennes& AMoyennes) {
    MoyenneEleveMetaMatieres(Singleton(AMetaMatiere), AProfesseur, AClasse, AMoyennes);
}

void MoyenneEleveMetaMatiereExamen(uint32_t AMetaMatiere, uint32_t AProfesseur, uint32_t AClasse,
                                   TypeTripleMoyennes& AMoyennes) {
    const uint32_t eleve = Courant(Eleves());
    const TypeEleve* lu = Eleves().Contenu(eleve);
    if (!lu || lu->NumeroExamenScolaire == 0) {
        MoyenneEleveMetaMatiere(AMetaMatiere, AProfesseur, AClasse, AMoyennes);
        return;
    }
    // His own choices say which subjects the exam takes in the subject group.
    const TXiRelationMetaMatiereEleve& choix = Base().Xi<TXiRelationMetaMatiereEleve>();
    TypeEnsembleCardinal services;
    for (uint32_t s : ServicesDeLEleve(eleve))
        if (CompteDansMoyenneGenerale(s) && (AProfesseur == 0 || Services().EstProfesseurDuService(s, AProfesseur)) &&
            choix.ChercherRelation(AMetaMatiere, Services().GetNumeroMatiereDuService(s), eleve) != 0)
            services.Add(s);
    MoyenneGeneraleEleveSurServices(services, AProfesseur, AClasse, AMoyennes);
}

void MoyenneEleveMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AProfesseur, uint32_t AClasse,
                              TypeTripleMoyennes& AMoyennes) {
    MoyenneGeneraleEleveSurServices(ServicesDeMetaMatieres(Courant(Eleves()), AMetaMatieres, AProfesseur), AProfesseur,
                                    AClasse, AMoyennes);
}

// --- Classes and groups

void MoyenneClasseService(uint32_t AProfesseur, uint32_t AClasse, bool AAvecSousServices, TypeTripleMoyennes& AMoyennes,
                          bool AAvecServicesRattaches) {
    AMoyennes = TypeTripleMoyennes();
    const uint32_t service = Courant(Services());
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    TCardinalDynArray eleves;
    RequetesService().GetElevesDuService(service, eleves, calcul.DateDebutNotation, calcul.DateFinNotation);
    TTables tables;
    PourChaqueEleve(eleves, [&](uint32_t) {
        TypeTripleMoyennes m;
        MoyenneDuService(service, AProfesseur, AClasse, 0, AAvecSousServices, AAvecServicesRattaches, m);
        tables.Ajouter(m, cUn, false);
    });
    Simples(tables, AMoyennes);
}

namespace {

void MoyenneServiceAvecRang(const TCardinalDynArray& AEleves, uint32_t AService, uint32_t AEleve,
                            bool AAvecSousServices, TypeTableauDeNotes* ANotes, uint32_t& ARang,
                            TypeTripleMoyennes& AMoyennes, TDateTime ADateLimite, bool AAvecServicesRattaches,
                            const std::function<uint32_t(uint32_t)>& AClasseDe) {
    AMoyennes = TypeTripleMoyennes();
    ARang = 0;
    const bool bonus = EstServiceBonus(AService);
    TTables tables;
    uint16_t nette = UCN::NotePasDeNote;
    PourChaqueEleve(AEleves, [&](uint32_t e) {
        TypeTripleMoyennes m;
        MoyenneDuService(AService, 0, AClasseDe(e), ADateLimite, AAvecSousServices, AAvecServicesRattaches, m);
        tables.Ajouter(m, cUn, bonus);
        if (e == AEleve)
            nette = m.MoyenneNette;
    });
    Nettes(tables, ArrondiMoyClasseGroupe(AService), AMoyennes);
    if (AEleve != 0)
        ARang = Rang(nette, tables.N.T);
    Copier(tables.N.T, ANotes);
}

void MoyenneGeneraleDesEleves(const TCardinalDynArray& AEleves, uint32_t AClasse, uint32_t AProfesseur, uint32_t AEleve,
                              TypeTableauDeNotes* ANotes, uint32_t& ARang, TypeTripleMoyennes& AMoyennes,
                              bool AAnnuelle, TDateTime ADateLimite) {
    AMoyennes = TypeTripleMoyennes();
    ARang = 0;
    TTables tables;
    uint16_t nette = UCN::NotePasDeNote;
    PourChaqueEleve(AEleves, [&](uint32_t e) {
        TypeTripleMoyennes m;
        if (AAnnuelle)
            MoyennesGeneralesAnnuelles(AProfesseur, AClasse, m.MoyenneBrute, nullptr, m.ZentilMoyenne, m.MoyenneNette,
                                       ADateLimite);
        else
            MoyenneGeneraleEleve(AProfesseur, AClasse, m, ADateLimite);
        tables.Ajouter(m, cUn, false);
        if (e == AEleve)
            nette = m.MoyenneNette;
    });
    Simples(tables, AMoyennes);
    if (AEleve != 0)
        ARang = Rang(nette, tables.N.T);
    Copier(tables.N.T, ANotes);
}

} // namespace

void MoyenneClasseServiceAvecRang(uint32_t AService, uint32_t AEleve, bool AAvecSousServices,
                                  TypeTableauDeNotes* ANotes, uint32_t& ARang, TypeTripleMoyennes& AMoyennes,
                                  TDateTime ADateLimite, bool AAvecServicesRattaches) {
    const uint32_t classe = Courant(Base().Xi<TXiClasse>());
    MoyenneServiceAvecRang(ElevesDeClasse(classe), AService, AEleve, AAvecSousServices, ANotes, ARang, AMoyennes,
                           ADateLimite, AAvecServicesRattaches, [classe](uint32_t) { return classe; });
}

void MoyenneGroupeServiceAvecRang(uint32_t AService, uint32_t AEleve, bool AAvecSousServices,
                                  TypeTableauDeNotes* ANotes, uint32_t& ARang, TypeTripleMoyennes& AMoyennes,
                                  bool ASansClasse, TDateTime ADateLimite, bool AAvecServicesRattaches) {
    const uint32_t groupe = Courant(Base().Xi<TXiGroupe>());
    MoyenneServiceAvecRang(ElevesDeGroupe(groupe), AService, AEleve, AAvecSousServices, ANotes, ARang, AMoyennes,
                           ADateLimite, AAvecServicesRattaches,
                           [ASansClasse](uint32_t e) { return ASansClasse ? 0u : ClasseEnFinDePeriode(e); });
}

void MoyenneGeneraleClasse(uint32_t AClasse, uint32_t AProfesseur, uint32_t AEleve, TypeTableauDeNotes* ANotes,
                           uint32_t& ARang, TypeTripleMoyennes& AMoyennes, uint8_t AGenre) {
    MoyenneGeneraleDesEleves(ElevesDeClasse(AClasse), AClasse, AProfesseur, AEleve, ANotes, ARang, AMoyennes,
                             AGenre == 1, 0);
}

void MoyenneGeneraleClasseDesEleves(uint32_t AProfesseur, uint32_t AEleve, TypeTripleMoyennes& AMoyennes,
                                    uint32_t& ARang, TDateTime ADateLimite) {
    const uint32_t classe = Courant(Base().Xi<TXiClasse>());
    MoyenneGeneraleDesEleves(ElevesDeClasse(classe), classe, AProfesseur, AEleve, nullptr, ARang, AMoyennes, false,
                             ADateLimite);
}

void MoyenneClasseMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes) {
    MoyenneClasseMetaMatieres(Singleton(AMetaMatiere), AProfesseur, AMoyennes);
}

void MoyenneClasseMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AProfesseur,
                               TypeTripleMoyennes& AMoyennes) {
    AMoyennes = TypeTripleMoyennes();
    TTables tables;
    bool avecService = false;
    MoyenneClasseMetaMatieresTables(Courant(Base().Xi<TXiClasse>()), AMetaMatieres, AProfesseur, tables, avecService);
    if (avecService)
        Simples(tables, AMoyennes);
}

void MoyenneGroupeMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes) {
    AMoyennes = TypeTripleMoyennes();
    const uint32_t groupe = Courant(Base().Xi<TXiGroupe>());
    TCardinalDynArray services;
    Services().GetNumerosServicesDeGroupe(groupe, true, services);
    const TypeEnsembleCardinal metas = Singleton(AMetaMatiere);
    if (!groupe || !AServiceDeMetaMatieres(services, metas))
        return;
    TTables tables;
    MoyenneMetaMatieresDesEleves(ElevesDeGroupe(groupe), metas, AProfesseur, 0, true, tables);
    Simples(tables, AMoyennes);
}

void MoyenneEtablissementMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes) {
    TTables tables;
    PourChaqueClasse([&](uint32_t) {
        TypeTripleMoyennes m;
        MoyenneClasseMetaMatiere(AMetaMatiere, AProfesseur, m);
        tables.Ajouter(m, cUn, false);
    });
    Simples(tables, AMoyennes);
}

void MoyenneElevesEtablissementMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes) {
    TTables tables;
    const TypeEnsembleCardinal metas = Singleton(AMetaMatiere);
    PourChaqueClasse([&](uint32_t AClasse) {
        bool avecService = false;
        MoyenneClasseMetaMatieresTables(AClasse, metas, AProfesseur, tables, avecService);
    });
    Simples(tables, AMoyennes);
}

void ExtremesMoyennesService(uint32_t AClasse, TypeTripleMoyennes& AMinimum, TypeTripleMoyennes& AMaximum,
                             uint32_t AProfesseur, bool AAvecSousServices, bool AAvecServicesRattaches,
                             TDateTime ADateLimite) {
    const uint32_t service = Courant(Services());
    const bool bonus = EstServiceBonus(service);
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    TCardinalDynArray eleves;
    RequetesService().GetElevesDuService(service, eleves, calcul.DateDebutNotation, calcul.DateFinNotation);
    TTables tables;
    PourChaqueEleve(eleves, [&](uint32_t) {
        TypeTripleMoyennes m;
        MoyenneDuService(service, AProfesseur, AClasse, ADateLimite, AAvecSousServices, AAvecServicesRattaches, m);
        Ajouter(tables.R.T, m.MoyenneBrute, 0, bonus);
        Ajouter(tables.N.T, m.MoyenneNette, 0, bonus);
        if (ZentilActif())
            Ajouter(tables.Z.T, m.ZentilMoyenne, 0, bonus);
    });
    auto extremes = [](const TypeTableauDeNotes& T, uint16_t& AMin, uint16_t& AMax) {
        AMin = Calcul().NoteMinimale(T);
        AMax = Calcul().NoteMaximale(T);
        if (AMax == 0)
            AMax = UCN::NotePasDeNote;
    };
    extremes(tables.R.T, AMinimum.MoyenneBrute, AMaximum.MoyenneBrute);
    extremes(tables.N.T, AMinimum.MoyenneNette, AMaximum.MoyenneNette);
    extremes(tables.Z.T, AMinimum.ZentilMoyenne, AMaximum.ZentilMoyenne);
}

// --- Physical education over the year

void MoyenneAnnuelleEPSEleve(uint32_t AEleve, TypeTripleMoyennes& AMoyennes, TDateTime ADateLimite) {
    TBaseXiAmb& base = Base();
    TXiService& services = Services();
    const TParametresAnnee& annee = base.ParametresAnnee();
    const uint32_t eps = base.Xi<TXiMetaMatiere>().GetNumeroEPS();
    // The subject services of the EPS subject group he follows over the
    // year, their sub-services and the services attached to them.
    TypeEnsembleCardinal retenus;
    TCardinalDynArray siens;
    RequetesService().GetServicesDEleve(AEleve, false, annee.PremiereDate(), annee.DerniereDate(), siens);
    for (uint32_t s : siens) {
        const TypeService* service = services.Contenu(s);
        if (eps == 0 || !service || service->GenreService != GS_Matiere || services.GetNumeroMetaMatiere(s) != eps)
            continue;
        retenus.Add(s);
        TCardinalDynArray autres;
        services.GetNumerosSousServices(s, autres);
        for (uint32_t a : autres)
            retenus.Add(a);
        services.GetNumerosServicesRattaches(s, autres);
        for (uint32_t a : autres)
            retenus.Add(a);
    }
    const TXiRelationDevoirService& liens = base.Xi<TXiRelationDevoirService>();
    const TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    const TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    TTable table;
    TypeEnsembleCardinal vus;
    uint32_t absents = 0, dispenses = 0;
    for (uint32_t s : retenus.GetItems()) {
        TCardinalDynArray relations;
        liens.ListerRelationsDeService(s, relations);
        for (uint32_t r : relations) {
            const uint32_t numeroDevoir = liens.Contenu(r)->NumeroDevoir;
            const TypeDevoir* devoir = devoirs.Contenu(numeroDevoir);
            // An assessment counted in several of these services counts once.
            if (!devoir || !vus.Add(numeroDevoir))
                continue;
            if (ADateLimite != 0 && devoir->DatePublication > ADateLimite)
                continue;
            const uint32_t numeroNote = notes.ChercherParDevoirEtEleve(numeroDevoir, AEleve);
            if (numeroNote == 0)
                continue;
            const uint16_t note = notes.GetNote(numeroNote);
            absents += note == UCN::NoteAbsent;
            dispenses += note == UCN::NoteDispense;
            Calcul().AjouterNote(note, devoir->Coefficient, false, false, false, devoir->Bareme, devoir->RamenerSur20,
                                 table.T);
        }
    }
    EgaliserCoefficientsNuls(table.T);
    AMoyennes.MoyenneBrute = Simple(table.T);
    AMoyennes.MoyenneNette = CodeSansMoyenne(Nette(table.T, Type_Arrondi::PasDArrondi), absents, dispenses);
    AMoyennes.ZentilMoyenne = ZentilActif() ? AMoyennes.MoyenneNette : UCN::NotePasDeMoyenne;
}

void MoyenneElevesServiceEPS(uint32_t AService, TypeTripleMoyennes& AMoyennes, TDateTime ADateLimite) {
    const TParametresAnnee& annee = Base().ParametresAnnee();
    TCardinalDynArray eleves;
    RequetesService().GetElevesDuService(AService, eleves, annee.PremiereDate(), annee.DerniereDate());
    TTable table;
    for (uint32_t e : EnsembleDe(eleves).GetItems()) {
        TypeTripleMoyennes m;
        MoyenneAnnuelleEPSEleve(e, m, ADateLimite);
        Calcul().AjouterNote(m.MoyenneNette, cUn, false, false, false, UCN::NoteVingt, false, table.T);
    }
    AMoyennes.MoyenneBrute = Simple(table.T);
    AMoyennes.MoyenneNette = Nette(table.T, Type_Arrondi::PasDArrondi);
    AMoyennes.ZentilMoyenne = ZentilActif() ? AMoyennes.MoyenneNette : UCN::NotePasDeMoyenne;
}

// --- For a period or a choice of their own

namespace {

// Runs AFaire with the period and choice in force, the object cursor on
// ANumero; everything is put back afterwards.
void AvecPeriode(uint32_t APeriode, TypeChoixNotation AChoix, const std::function<void()>& AFaire) {
    TEtatPeriodeCalculSauve etat;
    DefinirPeriodeCalcul(APeriode, AChoix);
    AFaire();
}

template <class Table>
void SurArticle(uint32_t ANumero, const std::function<void()>& AFaire) {
    Table& table = Base().Xi<Table>();
    TCurseurSauve sauve(table);
    table.GestionCourant()->Acceder(ANumero);
    AFaire();
}

uint32_t PeriodeAnnuelle() { return Base().Xi<TXiPeriodeNotation>().GetNumeroPeriodeOfficielle(pnAnnuelle); }

} // namespace

void MoyenneEleveServicePourPeriode(uint32_t AEleve, uint32_t AService, uint32_t APeriode, TypeChoixNotation AChoix,
                                    TypeTripleMoyennes& AMoyennes) {
    SurArticle<TXiEleve>(AEleve, [&] {
        AvecPeriode(APeriode, AChoix, [&] {
            CalculerMoyenneEleveService(AService, 0, 0, true, AMoyennes.ZentilMoyenne, AMoyennes.MoyenneNette,
                                        AMoyennes.MoyenneBrute, 0, true, true);
        });
    });
}

void MoyenneGeneraleElevePourPeriode(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                                     TypeTripleMoyennes& AMoyennes) {
    SurArticle<TXiEleve>(AEleve, [&] {
        AvecPeriode(APeriode, TypeChoixNotation::NotationParDefaut,
                    [&] { MoyenneGeneraleEleve(0, AClasse, AMoyennes); });
    });
}

void MoyenneClasseServicePourPeriode(uint32_t AClasse, uint32_t AService, uint32_t AEleve, uint32_t APeriode,
                                     TypeChoixNotation AChoix, uint32_t& ARang, TypeTripleMoyennes& AMoyennes) {
    SurArticle<TXiClasse>(AClasse, [&] {
        AvecPeriode(APeriode, AChoix,
                    [&] { MoyenneClasseServiceAvecRang(AService, AEleve, true, nullptr, ARang, AMoyennes, 0, true); });
    });
}

void MoyenneClasseServiceAnnuelle(uint32_t AClasse, uint32_t AService, uint32_t AEleve, uint32_t& ARang,
                                  TypeTripleMoyennes& AMoyennes) {
    MoyenneClasseServicePourPeriode(AClasse, AService, AEleve, PeriodeAnnuelle(), TypeChoixNotation::AnneeComplete,
                                    ARang, AMoyennes);
}

void MoyenneGroupeServicePourPeriode(uint32_t AGroupe, uint32_t AService, uint32_t APeriode,
                                     TypeTripleMoyennes& AMoyennes) {
    uint32_t rang = 0;
    SurArticle<TXiGroupe>(AGroupe, [&] {
        AvecPeriode(APeriode, TypeChoixNotation::NotationParDefaut,
                    [&] { MoyenneGroupeServiceAvecRang(AService, 0, true, nullptr, rang, AMoyennes, false, 0, true); });
    });
}

void MoyenneGroupeServiceAnnuelle(uint32_t AGroupe, uint32_t AService, TypeTripleMoyennes& AMoyennes) {
    uint32_t rang = 0;
    SurArticle<TXiGroupe>(AGroupe, [&] {
        AvecPeriode(PeriodeAnnuelle(), TypeChoixNotation::AnneeComplete,
                    [&] { MoyenneGroupeServiceAvecRang(AService, 0, true, nullptr, rang, AMoyennes, false, 0, true); });
    });
}

void MoyenneGeneraleClassePourPeriode(uint32_t AClasse, uint32_t APeriode, uint32_t AEleve, uint32_t& ARang,
                                      TypeTripleMoyennes& AMoyennes) {
    SurArticle<TXiClasse>(AClasse, [&] {
        AvecPeriode(APeriode, TypeChoixNotation::NotationParDefaut,
                    [&] { MoyenneGeneraleClasse(AClasse, 0, AEleve, nullptr, ARang, AMoyennes, 2); });
    });
}

void MoyenneGeneraleClasseAnnuelle(uint32_t AClasse, uint32_t AEleve, uint32_t& ARang, TypeTripleMoyennes& AMoyennes) {
    SurArticle<TXiClasse>(AClasse, [&] {
        AvecPeriode(PeriodeAnnuelle(), TypeChoixNotation::AnneeComplete,
                    [&] { MoyenneGeneraleClasse(AClasse, 0, AEleve, nullptr, ARang, AMoyennes, 1); });
    });
}

void MoyenneClasseMetaMatiereAnnuelle(uint32_t AClasse, uint32_t AMetaMatiere, TypeTripleMoyennes& AMoyennes) {
    SurArticle<TXiClasse>(AClasse, [&] {
        AvecPeriode(PeriodeAnnuelle(), TypeChoixNotation::AnneeComplete,
                    [&] { MoyenneClasseMetaMatiere(AMetaMatiere, 0, AMoyennes); });
    });
}

void MoyenneEleveMetaMatiereExamenAnnuelle(uint32_t AMetaMatiere, uint32_t AClasse, TypeTripleMoyennes& AMoyennes) {
    AvecPeriode(PeriodeAnnuelle(), TypeChoixNotation::AnneeComplete,
                [&] { MoyenneEleveMetaMatiereExamen(AMetaMatiere, 0, AClasse, AMoyennes); });
}

void MoyenneEleveMetaMatieresAnnuelle(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AClasse,
                                      TypeTripleMoyennes& AMoyennes) {
    AvecPeriode(PeriodeAnnuelle(), TypeChoixNotation::AnneeComplete,
                [&] { MoyenneEleveMetaMatieres(AMetaMatieres, 0, AClasse, AMoyennes); });
}

} // namespace vsm
