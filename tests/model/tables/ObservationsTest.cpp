// Observations: the built-in labels (one per origin, locked, forgotten by the
// reset), the date walks by time and by whole days, the notebook defaults of
// a day, who may change an observation, and the events of a school-life
// convocation checked against the table of their kind.

#include "model/tables/TableAmb_ConvocationVieScolaire.h"
#include "model/tables/TableAmb_ConvocationVieScolaireEvenement.h"
#include "model/tables/TableAmb_Observation.h"
#include "model/tables/TableAmb_ObservationIndividuEleve.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/TableAmb_Retard.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

const TDateTime Lundi = EncodeDate(2026, 3, 2);
const TDateTime Mardi = Lundi + 1;
const TDateTime Mercredi = Lundi + 2;
constexpr TDateTime H8 = 8.0 / 24, H10 = 10.0 / 24, H2330 = 23.5 / 24;

// The tables the school base registers for the kinds of persons and events.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu,
                    {nullptr, ABase.Table("InspecteurPedagogique"), ABase.Table("Personnel"), ABase.Table("Professeur"),
                     ABase.Table("ProfesseurHistorique"), ABase.Table("PersonnelHistorique")});
    AAssoc.Declarer(&TypeInfoTypeGenreConvocationVieScolaire,
                    {ABase.Table("Retard"), ABase.Table("AbsenceEleve"), ABase.Table("ObservationIndividuEleve"),
                     ABase.Table("Punition"), nullptr});
}

class Observations : public ::testing::Test {
protected:
    Observations()
        : FBase(TablesAmb(),
                {{"TParametresRessources", &FRessources},
                 {"TParametresGrille", &FGrille},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresContact", nullptr}},
                DeclarerGenres),
          FArticles(FBase) {
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
        FDefaut = Libelle(QStringLiteral("Oubli du carnet"), OVS_DefautCarnet, OCO_Pre_DefautDeCarnet);
        FParents = Libelle(QStringLiteral("Observation aux parents"), OVS_ObservationParent,
                           OCO_Pre_ObservationParents);
        Libelles().ProtegerArticle(FDefaut);
        Libelles().ProtegerArticle(FParents);
        FBavardage = Libelle(QStringLiteral("Bavardage"), OVS_Autres);
    }

    TXiObservation& Libelles() { return FBase.Xi<TXiObservation>("Observation"); }
    TXiObservationIndividuEleve& O() { return FBase.Xi<TXiObservationIndividuEleve>("ObservationIndividuEleve"); }
    TXiConvocationVieScolaireEvenement& Evenements() {
        return FBase.Xi<TXiConvocationVieScolaireEvenement>("ConvocationVieScolaireEvenement");
    }

    uint32_t Libelle(const QString& ALibelle, TypeGenreObservationVS AGenre,
                     TypeOrigineCreationObservation AOrigine = OCO_Utilisateur) {
        TypeObservation o;
        Libelles().InitialiserArticle(o);
        o.Libelle = ALibelle;
        o.GenreObservation = AGenre;
        o.OrigineCreation = AOrigine;
        return Libelles().Creer(o);
    }
    uint32_t Observation(uint32_t AEleve, uint32_t ALibelle, TDateTime AQuand,
                         TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AAuteur = 0) {
        TypeObservationIndividuEleve o;
        O().InitialiserArticle(o);
        o.NumeroEleve = AEleve;
        o.NumeroObservation = ALibelle;
        o.DTObservation = AQuand;
        o.GenreIndividu = AGenre;
        o.NumeroIndividu = AAuteur;
        return O().Creer(o);
    }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FMartin = 0, FDurand = 0;
    uint32_t FDefaut = 0, FParents = 0, FBavardage = 0;
};

// --- Labels

TEST_F(Observations, LibellesPredefinis) {
    TypeObservation o;
    o.OrigineCreation = OCO_Pre_DefautDeCarnet;
    o.GenreObservation = OVS_DefautCarnet;
    o.Libelle = QStringLiteral("x");
    Libelles().InitialiserArticle(o);
    EXPECT_EQ(o.OrigineCreation, OCO_Utilisateur);
    EXPECT_EQ(o.GenreObservation, OVS_Autres);
    EXPECT_TRUE(o.Libelle.isEmpty());

    EXPECT_EQ(Libelles().GetNumeroDefautDeCarnet(), FDefaut);
    EXPECT_EQ(Libelles().GetNumeroObservationParents(), FParents);
    // Never a user's label, nor an origin past the built-in ones.
    EXPECT_EQ(Libelles().GetNumeroParOrigine(OCO_Utilisateur), 0u);
    EXPECT_EQ(Libelles().GetNumeroParOrigine(TypeOrigineCreationObservation(3)), 0u);
    // One built-in label per origin; labels unique within their kind.
    EXPECT_THROW(Libelle(QStringLiteral("Autre défaut"), OVS_DefautCarnet, OCO_Pre_DefautDeCarnet),
                 EExceptionCreationImpossible);
    EXPECT_THROW(Libelle(QStringLiteral("BAVARDAGE"), OVS_Autres), EExceptionCreationImpossible);
    EXPECT_NE(Libelle(QStringLiteral("Bavardage"), OVS_ObservationParent), 0u);

    for (uint32_t n : {FDefaut, FParents}) {
        EXPECT_FALSE(Libelles().EstModifiable(n));
        EXPECT_FALSE(Libelles().EstSupprimable(n));
    }
    EXPECT_TRUE(Libelles().EstModifiable(FBavardage));
    EXPECT_TRUE(Libelles().EstSupprimable(FBavardage));

    EXPECT_EQ(Libelles().GetGenreObservation(FParents), OVS_ObservationParent);
    EXPECT_EQ(Libelles().GetGenreObservation(99), OVS_Autres);
    EXPECT_TRUE(Libelles().GetLibelle(99).isEmpty());
    const uint32_t absence = Libelle(QStringLiteral("Absence de matériel"), OVS_Autres);
    EXPECT_EQ(Vecteur(Libelles().ListerParGenre(OVS_Autres)), (std::vector<uint32_t>{absence, FBavardage}));

    Libelles().Vider();
    EXPECT_EQ(Libelles().GetNumeroDefautDeCarnet(), 0u);
    const uint32_t neuf = Libelle(QStringLiteral("Oubli du carnet"), OVS_DefautCarnet, OCO_Pre_DefautDeCarnet);
    EXPECT_TRUE(Libelles().EstModifiable(neuf));
}

// --- Observations of students

TEST_F(Observations, ReferencesDUneObservation) {
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Dupont"));
    EXPECT_NE(Observation(FMartin, FBavardage, Lundi, tGI_Professeur, prof), 0u);
    // An administrative author's number is not checked.
    EXPECT_NE(Observation(FMartin, FBavardage, Lundi, tGI_Administratif, 12345), 0u);
    EXPECT_NE(Observation(FMartin, FBavardage, Lundi, tGI_Personnel, 0), 0u);

    const struct {
        const char* cas;
        uint32_t eleve, libelle;
        TypeGenreIndividu genre;
        uint32_t auteur;
    } refus[] = {
        {"sans élève", 0, FBavardage, tGI_Administratif, 0},
        {"sans libellé", FMartin, 0, tGI_Administratif, 0},
        {"libellé inexistant", FMartin, 99, tGI_Administratif, 0},
        {"professeur inexistant", FMartin, FBavardage, tGI_Professeur, prof + 1},
        {"personnel inexistant", FMartin, FBavardage, tGI_Personnel, 7},
    };
    for (const auto& r : refus)
        EXPECT_THROW(Observation(r.eleve, r.libelle, Lundi, r.genre, r.auteur), EExceptionReferencementInvalide)
            << r.cas;
    TypeObservationIndividuEleve o;
    O().InitialiserArticle(o);
    o.NumeroEleve = FMartin;
    o.NumeroObservation = FBavardage;
    o.NumeroPunition = 5;
    EXPECT_THROW(O().Creer(o), EExceptionReferencementInvalide);
    EXPECT_THROW(Libelles().Supprimer(FBavardage), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Observations, ParcoursParDates) {
    const uint32_t lundiMatin = Observation(FMartin, FBavardage, Lundi + H10);
    const uint32_t mardiSoir = Observation(FMartin, FBavardage, Mardi + H2330);
    const uint32_t durandMardi = Observation(FDurand, FBavardage, Mardi + H8);
    const uint32_t mercredi = Observation(FMartin, FDefaut, Mercredi + H8);
    const uint32_t lundiTot = Observation(FMartin, FParents, Lundi + H8);

    // The end is excluded by time, included by day.
    EXPECT_EQ(Vecteur(O().ListerEntreDates(Lundi, Mercredi)),
              (std::vector<uint32_t>{lundiMatin, mardiSoir, durandMardi, lundiTot}));
    EXPECT_EQ(Vecteur(O().ListerEntreDates(Lundi + H10, Mercredi + H8)),
              (std::vector<uint32_t>{lundiMatin, mardiSoir, durandMardi}));
    EXPECT_EQ(Vecteur(O().ListerDEleveEntreDates(FMartin, Lundi, Mardi)),
              (std::vector<uint32_t>{lundiMatin, lundiTot}));
    EXPECT_EQ(Vecteur(O().ListerDEleveParJours(FMartin, Lundi, Mardi)),
              (std::vector<uint32_t>{lundiMatin, mardiSoir, lundiTot}));
    EXPECT_EQ(Vecteur(O().ListerDEleveParJours(FMartin, Mardi, Mardi)), std::vector<uint32_t>{mardiSoir});
    // A bound with a time of day still takes its whole day.
    EXPECT_EQ(Vecteur(O().ListerDEleveParJours(FMartin, Lundi + 0.5, Lundi + 0.5)),
              (std::vector<uint32_t>{lundiMatin, lundiTot}));
    EXPECT_TRUE(O().ListerDEleveParJours(FDurand, Lundi, Lundi).empty());

    EXPECT_EQ(Vecteur(O().ListerParEleve(FDurand)), std::vector<uint32_t>{durandMardi});
    EXPECT_EQ(Vecteur(O().ListerParObservation(FBavardage)), (std::vector<uint32_t>{lundiMatin, mardiSoir, durandMardi}));
    EXPECT_EQ(Vecteur(O().ListerDEleveParGenre(FMartin, OVS_Autres, Lundi, Mercredi)),
              (std::vector<uint32_t>{lundiMatin, mardiSoir}));
    EXPECT_EQ(Vecteur(O().ListerObservationsParents(FMartin, Lundi, Mercredi)), std::vector<uint32_t>{lundiTot});
    EXPECT_EQ(Vecteur(O().ListerDefautsDeCarnet(FMartin, Lundi, Mercredi)), std::vector<uint32_t>{mercredi});
}

TEST_F(Observations, DefautsDeCarnetDuJour) {
    const uint32_t second = Observation(FMartin, FDefaut, Lundi + H10);
    const uint32_t premier = Observation(FMartin, FDefaut, Lundi + H8);
    Observation(FDurand, FBavardage, Lundi + H8);
    const uint32_t durandMardi = Observation(FDurand, FDefaut, Mardi + H8);
    ASSERT_LT(second, premier);

    // The smallest number, not the earliest time.
    EXPECT_EQ(O().GetDefautDeCarnetDuJour(FMartin, Lundi + 0.9), second);
    EXPECT_TRUE(O().ADefautDeCarnetLeJour(FMartin, Lundi));
    EXPECT_FALSE(O().ADefautDeCarnetLeJour(FDurand, Lundi));
    EXPECT_EQ(O().GetDefautDeCarnetDuJour(FDurand, Mardi), durandMardi);

    const std::vector<uint32_t> deux{FMartin, FDurand};
    EXPECT_EQ(Vecteur(O().ListerDefautsDeCarnetDuJour(deux, Lundi)), std::vector<uint32_t>{second});
    EXPECT_FALSE(O().TousOntDefautDeCarnetLeJour(deux, Lundi));
    Observation(FDurand, FDefaut, Lundi + H2330);
    EXPECT_TRUE(O().TousOntDefautDeCarnetLeJour(deux, Lundi));
    EXPECT_FALSE(O().TousOntDefautDeCarnetLeJour({}, Lundi));
}

TEST_F(Observations, EtatDeModification) {
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t autreProf = FArticles.Professeur(QStringLiteral("Durand"));
    const uint32_t cpe = FArticles.Personnel(QStringLiteral("CPE"));
    const uint32_t defautParProf = Observation(FMartin, FDefaut, Lundi, tGI_Professeur, prof);
    const uint32_t parentsParProf = Observation(FMartin, FParents, Lundi, tGI_Professeur, prof);
    const uint32_t parentsParCpe = Observation(FMartin, FParents, Lundi, tGI_Personnel, cpe);
    const uint32_t vue = Observation(FMartin, FBavardage, Lundi, tGI_Professeur, prof);
    TypeObservationIndividuEleve o;
    O().LireArticle(vue, o);
    o.DTVisuWeb = Mardi;
    O().Modifier(vue, o);

    const struct {
        const char* cas;
        uint32_t observation;
        TypeGenreIndividu genre;
        uint32_t numero;
        TypeEtatModificationObservation etat;
    } cas[] = {
        {"administratif, défaut de carnet d'un professeur", defautParProf, tGI_Administratif, 0, EMO_Modifiable},
        {"administratif, aux parents d'un professeur", parentsParProf, tGI_Administratif, 0, EMO_AutreAuteur},
        {"administratif, aux parents du personnel", parentsParCpe, tGI_Administratif, 0, EMO_Modifiable},
        {"administratif, vue par la famille", vue, tGI_Administratif, 0, EMO_Modifiable},
        {"son auteur", defautParProf, tGI_Professeur, prof, EMO_Modifiable},
        {"son auteur, vue par la famille", vue, tGI_Professeur, prof, EMO_VueParFamille},
        {"un autre professeur", defautParProf, tGI_Professeur, autreProf, EMO_AutreAuteur},
        {"même numéro, autre genre", parentsParCpe, tGI_Professeur, cpe, EMO_AutreAuteur},
        {"un autre, vue par la famille", vue, tGI_Personnel, cpe, EMO_VueParFamille},
    };
    for (const auto& c : cas) {
        TypeEtatModificationObservation etat = TypeEtatModificationObservation(9);
        EXPECT_TRUE(O().GetEtatModification(c.observation, c.genre, c.numero, etat)) << c.cas;
        EXPECT_EQ(etat, c.etat) << c.cas;
    }
    TypeEtatModificationObservation etat = EMO_VueParFamille;
    EXPECT_FALSE(O().GetEtatModification(99, tGI_Administratif, 0, etat));
    EXPECT_EQ(etat, EMO_VueParFamille);
}

// --- Events of a convocation

TEST_F(Observations, EvenementsDUneConvocation) {
    auto& convocations = FBase.Xi<TXiConvocationVieScolaire>("ConvocationVieScolaire");
    TypeConvocationVieScolaire c;
    convocations.InitialiserArticle(c);
    c.NumeroEleve = FMartin;
    c.DTConvocation = Mardi;
    const uint32_t convocation = convocations.Creer(c);
    const uint32_t autre = convocations.Creer(c);
    const uint32_t observation = Observation(FMartin, FBavardage, Lundi);
    TypeRetard r;
    r.Ident = 1;
    r.NumeroEleve = FMartin;
    const uint32_t retard = FBase.Table("Retard")->AjouterArticle(&r);

    auto lien = [&](uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre, uint32_t AEvenement) {
        TypeConvocationVieScolaireEvenement e;
        Evenements().InitialiserArticle(e);
        e.NumeroConvocationVS = AConvocation;
        e.GenreConvocationVS = AGenre;
        e.NumeroGenreVS = AEvenement;
        return Evenements().Creer(e);
    };
    const uint32_t parObservation = lien(convocation, CVS_Observation, observation);
    const uint32_t parRetard = lien(convocation, CVS_Retard, retard);
    // A behaviour names no table; 0 is allowed.
    const uint32_t parComportement = lien(convocation, CVS_Comportement, 4242);
    const uint32_t sansEvenement = lien(convocation, CVS_Punition, 0);
    const uint32_t ailleurs = lien(autre, CVS_Observation, observation);

    EXPECT_THROW(lien(0, CVS_Retard, retard), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(convocation, CVS_Absence, retard), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(convocation, CVS_Punition, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(convocation, CVS_Observation, observation + 1), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(Evenements().ListerParConvocation(convocation)),
              (std::vector<uint32_t>{parRetard, parObservation, sansEvenement, parComportement}));
    EXPECT_EQ(Vecteur(Evenements().ListerParConvocationEtGenre(convocation, CVS_Observation)),
              std::vector<uint32_t>{parObservation});
    EXPECT_EQ(Vecteur(Evenements().ListerParEvenement(observation, CVS_Observation)),
              (std::vector<uint32_t>{parObservation, ailleurs}));
    EXPECT_TRUE(Evenements().ListerParEvenement(observation, CVS_Punition).empty());
    EXPECT_THROW(O().Supprimer(observation), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
