// Absences of resources and their reasons, course cancellations and the
// teachers accompanying an absence: built-in reasons kept and undeletable,
// the reference by kind of resource with its forbidden placeholders, the
// place tests at their bounds, the lookups by kind, resource and place, and
// the walks over the weeks a course is cancelled in.

#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationAbsenceRessourceProf.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using G = TypeGenreRessource;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

class AbsencesRessources : public ::testing::Test {
protected:
    AbsencesRessources()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base does; the group table is not part of this base.
                    AAssoc.Declarer(&TypeInfoTypeGenreRessource,
                                    {ABase.Table("Professeur"), nullptr, ABase.Table("Classe"),
                                     ABase.Table("PartieDeClasse"), ABase.Table("Salle")});
                    AAssoc.Declarer(&TypeInfoTypeCauseAnnulationCours, {ABase.Table("AbsenceRessource")});
                }) {
        // The placeholders of the other tables, then the forbidden values, as a base opens.
        TypeClasse c;
        c.Ident = ++FIdents;
        c.OrigineCreation = OCCL_Vide;
        FClasseVide = FBase.Xi<TXiClasse>("Classe").AjouterArticle(&c);
        FBase.Xi<TXiClasse>("Classe").SetNumeroClasseVide(FClasseVide);
        TypeProfesseur p;
        p.Ident = ++FIdents;
        FProfParDefaut = FBase.Xi<TXiProfesseur>("Professeur").AjouterArticle(&p);
        FBase.Xi<TXiProfesseur>("Professeur").SetNumeroProfesseurParDefaut(FProfParDefaut);
        TypePartieDeClasse pc;
        pc.Ident = ++FIdents;
        FPartieVide = FBase.Xi<TXiPartieDeClasse>("PartieDeClasse").AjouterArticle(&pc);
        FBase.Xi<TXiPartieDeClasse>("PartieDeClasse").SetNumeroPartieVide(FPartieVide);
        A().DeclarerValeursInterdites();

        F3A = Classe();
        FDupont = Professeur();
        FMaladie = Motif(QStringLiteral("Maladie"));
        FSortie = Motif(QStringLiteral("Sortie"));
    }

    TXiMotifAbsenceRessource& M() { return FBase.Xi<TXiMotifAbsenceRessource>("MotifAbsenceRessource"); }
    TXiAbsenceRessource& A() { return FBase.Xi<TXiAbsenceRessource>("AbsenceRessource"); }
    TXiAnnulationCours& AC() { return FBase.Xi<TXiAnnulationCours>("AnnulationCours"); }
    TXiRelationAbsenceRessourceProf& R() {
        return FBase.Xi<TXiRelationAbsenceRessourceProf>("RelationAbsenceRessourceProf");
    }

    // Classes, teachers, rooms and courses as they stand in their tables.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T x;
        x.Ident = ++FIdents;
        if constexpr (requires { x.Nom; })
            x.Nom = QString::number(FIdents);
        return FBase.Table(ATable)->AjouterArticle(&x);
    }
    uint32_t Classe() { return Brut<TypeClasse>("Classe"); }
    uint32_t Professeur() { return Brut<TypeProfesseur>("Professeur"); }
    uint32_t Salle() { return Brut<TypeSalle>("Salle"); }
    uint32_t Cours() { return Brut<TypeCours>("Cours"); }

    uint32_t Motif(const QString& ALibelle,
                   TypeOrigineCreationMotifAbsenceRessource AOrigine = OCMAR_Utilisateur) {
        TypeMotifAbsenceRessource m;
        M().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return M().Creer(m);
    }
    TypeAbsenceRessource Nouvelle(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
        TypeAbsenceRessource a;
        A().InitialiserArticle(a);
        a.GenreRessource = AGenre;
        a.NumeroRessource = ARessource;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.NumeroMotif = AMotif;
        return a;
    }
    uint32_t Absence(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0) {
        return A().Creer(Nouvelle(AGenre, ARessource, ADebut, AFin, AMotif ? AMotif : FMaladie));
    }
    uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                        const TypeDomaine& ADomaine) {
        TypeAnnulationCours a;
        AC().InitialiserArticle(a);
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = ACause;
        a.NumeroCauseAnnulation = ANumeroCause;
        a.DomaineAnnulation = ADomaine;
        return AC().Creer(a);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
    uint32_t FClasseVide = 0, FProfParDefaut = 0, FPartieVide = 0;
    uint32_t F3A = 0, FDupont = 0, FMaladie = 0, FSortie = 0;
};

// --- Reasons

TEST_F(AbsencesRessources, MotifNeufEtLecteursDUnMotifAbsent) {
    TypeMotifAbsenceRessource m;
    M().InitialiserArticle(m);
    EXPECT_EQ(m.OrigineCreation, OCMAR_Utilisateur);
    EXPECT_EQ(m.CouleurMotif, 0);
    EXPECT_EQ(m.StatutDEP, depAucun);
    for (TypeStatutMotif s : m.StatutMotif)
        EXPECT_EQ(s, TypeStatutMotif::SMAucun);

    EXPECT_EQ(M().GetCouleurMotif(999), 0x00FFFFFFu);
    EXPECT_EQ(M().GetStatutMotif(999, G::Professeur), TypeStatutMotif::SMAucun);
    EXPECT_TRUE(M().GetLibelle(999).isEmpty());
    EXPECT_FALSE(M().EstMotifStandard(999));
}

TEST_F(AbsencesRessources, MotifsStandardUniquesParOrigineModifiablesNonSupprimables) {
    const uint32_t stage = Motif(QStringLiteral("Stage"), OCMAR_Pre_Stage);
    M().SetMotifStandard(OCMAR_Pre_Stage, stage);
    M().SetMotifStandard(OCMAR_Utilisateur, stage);
    EXPECT_EQ(M().GetMotifStandard(OCMAR_Pre_Stage), stage);
    EXPECT_EQ(M().GetMotifStandard(OCMAR_Utilisateur), 0u);
    EXPECT_EQ(M().ChercherParOrigineCreation(OCMAR_Pre_Stage), stage);
    EXPECT_EQ(M().ChercherParOrigineCreation(OCMAR_Utilisateur), 0u);
    EXPECT_TRUE(M().EstMotifStandard(stage));
    EXPECT_FALSE(M().EstMotifStandard(FMaladie));

    // A second reason of the same origin is refused.
    EXPECT_THROW(Motif(QStringLiteral("Autre stage"), OCMAR_Pre_Stage), EExceptionCreationImpossible);

    EXPECT_FALSE(M().EstSupprimable(stage));
    EXPECT_TRUE(M().EstModifiable(stage));
    EXPECT_TRUE(M().EstSupprimable(FMaladie));
    TypeMotifAbsenceRessource m;
    M().LireArticle(stage, m);
    m.Libelle = QStringLiteral("Stage en entreprise");
    M().Modifier(stage, m);
    EXPECT_EQ(M().GetLibelle(stage), QStringLiteral("Stage en entreprise"));

    M().Vider();
    EXPECT_EQ(M().GetMotifStandard(OCMAR_Pre_Stage), 0u);
}

TEST_F(AbsencesRessources, MotifsParLibelle) {
    const uint32_t reunion = Motif(QStringLiteral("Réunion interne"));
    EXPECT_THROW(Motif(QStringLiteral("MALADIE")), EExceptionCreationImpossible);
    EXPECT_EQ(M().ChercherParLibelle(QStringLiteral("maladie")), FMaladie);
    EXPECT_EQ(M().ChercherParLibelle(QStringLiteral("Reunion interne")), 0u);
    EXPECT_EQ(M().ChercherParLibelleSansAccents(QStringLiteral("Reunion interne"), false), 0u);
    EXPECT_EQ(M().ChercherParLibelleSansAccents(QStringLiteral("REUNION interne"), true), reunion);
    EXPECT_EQ(M().ChercherParLibelleSansAccents(QStringLiteral("Reunion"), true), 0u);
}

// --- Absences

TEST_F(AbsencesRessources, ReferencesParGenreEtValeursInterdites) {
    const uint32_t salle = Salle();
    struct Cas {
        G Genre;
        uint32_t Ressource;
        bool Accepte;
    };
    const Cas cas[] = {
        {G::Classe, F3A, true},          {G::Classe, FClasseVide, false},
        {G::Professeur, FDupont, true},  {G::Professeur, FProfParDefaut, false},
        {G::PartieDivision, FPartieVide, false}, {G::Salle, salle, true},
        {G::Salle, 999, false},          {G::Classe, 0, false},
    };
    uint32_t debut = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.Ressource);
        ++debut;
        TypeAbsenceRessource a = Nouvelle(c.Genre, c.Ressource, debut, debut, FMaladie);
        if (c.Accepte)
            EXPECT_NE(A().Creer(a), 0u);
        else
            EXPECT_THROW(A().Creer(a), EExceptionReferencementInvalide);
    }
    // The reason is required.
    EXPECT_THROW(A().Creer(Nouvelle(G::Classe, F3A, 50, 60, 0)), EExceptionReferencementInvalide);
    // One absence per resource, reason and first place.
    Absence(G::Classe, F3A, 70, 80);
    EXPECT_THROW(Absence(G::Classe, F3A, 70, 90), EExceptionCreationImpossible);
    EXPECT_NE(Absence(G::Classe, F3A, 70, 90, FSortie), 0u);
    // A reason in use cannot be deleted.
    EXPECT_THROW(M().Supprimer(FMaladie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesRessources, CouvreEtChevauchePlacesAuxBornes) {
    const uint32_t a = Absence(G::Classe, F3A, 10, 20);
    struct Cas {
        uint32_t Debut, Fin;
        bool Couvre, Chevauche;
    };
    const Cas cas[] = {{10, 20, true, true}, {9, 20, false, true},   {10, 21, false, true},
                       {20, 30, false, true}, {21, 30, false, false}, {0, 9, false, false},
                       {0, 0xFFFFFFFF, false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Debut << ".." << c.Fin);
        EXPECT_EQ(A().CouvrePlaces(a, c.Debut, c.Fin), c.Couvre);
        EXPECT_EQ(A().ChevauchePlaces(a, c.Debut, c.Fin), c.Chevauche);
    }
    EXPECT_THROW(A().CouvrePlaces(999, 1, 2), EExceptionArticleInexistant);
    EXPECT_THROW(A().ChevauchePlaces(999, 1, 2), EExceptionArticleInexistant);
}

TEST_F(AbsencesRessources, RecherchesParRessourceGenreEtPlace) {
    const uint32_t longue = Absence(G::Professeur, FDupont, 5, 40);
    const uint32_t courte = Absence(G::Professeur, FDupont, 12, 18, FSortie);
    const uint32_t classe = Absence(G::Classe, F3A, 1, 2);
    const uint32_t autreProf = Absence(G::Professeur, Professeur(), 3, 4);
    TCardinalDynArray n;

    A().GetNumerosDeRessource(FDupont, G::Professeur, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{longue, courte}));
    A().GetNumerosDeRessourceParFin(FDupont, G::Professeur, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{courte, longue}));
    A().GetNumerosDeMotif(FSortie, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{courte}));

    A().GetNumerosDeGenre(G::Professeur, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{autreProf, longue, courte}));
    A().GetNumerosDeGenres({}, n);
    EXPECT_TRUE(n.empty());
    A().GetNumerosDeGenres({G::Classe, G::Professeur}, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{autreProf, longue, courte, classe}));

    // Both cover place 15: the one that ends first wins.
    uint32_t trouvee = 99;
    EXPECT_TRUE(A().ChercherAbsenceSurPlace(G::Professeur, FDupont, 15, trouvee));
    EXPECT_EQ(trouvee, courte);
    EXPECT_TRUE(A().ChercherAbsenceSurPlace(G::Professeur, FDupont, 40, trouvee));
    EXPECT_EQ(trouvee, longue);
    EXPECT_FALSE(A().ChercherAbsenceSurPlace(G::Professeur, FDupont, 41, trouvee));
    EXPECT_EQ(trouvee, 0u);
    EXPECT_FALSE(A().ChercherAbsenceSurPlace(G::Classe, 999, 1, trouvee));
}

TEST_F(AbsencesRessources, MemeMotifAccompagnementEtCouleur) {
    TypeMotifAbsenceRessource m;
    M().LireArticle(FSortie, m);
    m.StatutMotif[int(G::Professeur)] = TypeStatutMotif::Accompagnateur;
    m.CouleurMotif = 0x0000FF00;
    M().Modifier(FSortie, m);

    const uint32_t a1 = Absence(G::Classe, F3A, 1, 2, FSortie);
    const uint32_t a2 = Absence(G::Classe, F3A, 3, 4, FSortie);
    const uint32_t a3 = Absence(G::Classe, F3A, 5, 6);
    const uint32_t prof = Absence(G::Professeur, FDupont, 1, 2, FSortie);

    EXPECT_FALSE(A().OntMemeMotif({}));
    const uint32_t un[] = {a3};
    EXPECT_TRUE(A().OntMemeMotif(un));
    const uint32_t deux[] = {a1, a2};
    EXPECT_TRUE(A().OntMemeMotif(deux));
    const uint32_t trois[] = {a1, a3, 999};
    EXPECT_FALSE(A().OntMemeMotif(trois));
    const uint32_t absente[] = {a1, 999};
    EXPECT_THROW(A().OntMemeMotif(absente), EExceptionArticleInexistant);

    EXPECT_TRUE(A().EstAbsenceAccompagnee(a1));
    EXPECT_FALSE(A().EstAbsenceAccompagnee(a3));
    EXPECT_FALSE(A().EstAbsenceAccompagnee(prof));
    EXPECT_FALSE(A().EstAbsenceAccompagnee(999));
    EXPECT_EQ(A().GetCouleur(a1), 0x0000FF00u);
    EXPECT_EQ(A().GetCouleur(999), 0x00FFFFFFu);
    EXPECT_EQ(A().GetNumeroRessource(a1), F3A);
    EXPECT_EQ(A().GetNumeroRessource(999), 0u);
}

// --- Cancellations

TEST_F(AbsencesRessources, AnnulationsReferencesEtUnicite) {
    const uint32_t cours = Cours();
    const uint32_t absence = Absence(G::Classe, F3A, 1, 2);
    // Any number goes with another cause, 0 included; an absence must exist.
    EXPECT_NE(Annulation(cours, cacManuelle, 0, Semaines({1})), 0u);
    EXPECT_NE(Annulation(cours, cacJourFerie, 12345, Semaines({1})), 0u);
    EXPECT_THROW(Annulation(cours, cacAbsence, 999, Semaines({1})), EExceptionReferencementInvalide);
    EXPECT_THROW(Annulation(cours, cacAbsence, 0, Semaines({1})), EExceptionReferencementInvalide);
    EXPECT_THROW(Annulation(0, cacManuelle, 1, Semaines({1})), EExceptionReferencementInvalide);
    const uint32_t parAbsence = Annulation(cours, cacAbsence, absence, Semaines({2}));
    EXPECT_THROW(Annulation(cours, cacAbsence, absence, Semaines({3})), EExceptionCreationImpossible);
    EXPECT_THROW(A().Supprimer(absence), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(AC().ChercherParCoursEtCause(cours, cacAbsence, absence), parAbsence);
    EXPECT_EQ(AC().ChercherParCoursEtCause(cours, cacAbsence, absence + 1), 0u);
    TypeDomaine d;
    AC().GetDomaineDeCause(cours, cacAbsence, absence, d);
    EXPECT_EQ(d, Semaines({2}));
    AC().GetDomaineDeCause(cours, cacTemporaire, 0, d);
    EXPECT_TRUE(d.EstVide());
    EXPECT_TRUE(AC().EstAnnulationParAbsence(parAbsence));
    EXPECT_THROW(AC().EstAnnulationParAbsence(999), EExceptionArticleInexistant);
    AC().GetDomaineAnnulation(999, d);
    EXPECT_TRUE(d.EstVide());
}

TEST_F(AbsencesRessources, DomainesAnnulesEtAbsencesAnnulantUnCours) {
    const uint32_t maths = Cours();
    const uint32_t anglais = Cours();
    const uint32_t salle = Salle();
    const uint32_t absClasse = Absence(G::Classe, F3A, 1, 2);
    const uint32_t absProf = Absence(G::Professeur, FDupont, 1, 2);
    const uint32_t absSalle = Absence(G::Salle, salle, 1, 2);
    const uint32_t a1 = Annulation(maths, cacAbsence, absClasse, Semaines({3, 4}));
    const uint32_t a2 = Annulation(maths, cacAbsence, absProf, Semaines({4, 5}));
    const uint32_t a3 = Annulation(maths, cacManuelle, 7, Semaines({10}));
    const uint32_t a4 = Annulation(anglais, cacAbsence, absProf, Semaines({20}));
    const uint32_t a5 = Annulation(anglais, cacAbsence, absSalle, Semaines({21}));
    TCardinalDynArray n;
    TypeDomaine d;

    AC().GetNumerosDeCours(maths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a1, a2, a3}));
    AC().GetNumerosDAbsence(absProf, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2, a4}));
    AC().GetNumerosDAbsenceParParcours(absProf, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2, a4}));
    AC().GetNumerosCoursDAbsence(absProf, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{maths, anglais}));

    AC().GetDomaineAnnuleDuCours(maths, {cacAbsence}, d);
    EXPECT_EQ(d, Semaines({3, 4, 5}));
    AC().GetDomaineAnnuleDuCours(maths, {cacAbsence, cacManuelle}, d);
    EXPECT_EQ(d, Semaines({3, 4, 5, 10}));
    AC().GetDomaineAnnuleDuCours(maths, {cacSubstitut, cacJourFerie}, d);
    EXPECT_TRUE(d.EstVide());

    AC().GetNumerosAnnulationsDansDomaine(Semaines({4, 20}), n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a1, a2, a4}));
    // Bit 0 and the bits past week 52 are no weeks.
    AC().GetNumerosAnnulationsDansDomaine(TypeDomaine::DepuisMot(~0ull) * TypeDomaine(), n);
    EXPECT_TRUE(n.empty());

    // Weeks 4 and 5 asked: both absences of the course meet them.
    AC().GetAbsencesAnnulantCours(maths, Semaines({4, 5, 30}), {G::Classe, G::Professeur}, d, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{absClasse, absProf}));
    EXPECT_EQ(d, Semaines({4, 5}));
    AC().GetAbsencesAnnulantCours(maths, Semaines({3}), {G::Classe, G::Professeur}, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{absClasse}));
    AC().GetAbsencesDeRessourceAnnulantCours(maths, Semaines({1, 2, 3, 4, 5}), G::Professeur, FDupont, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{absProf}));
    AC().GetAbsencesDeRessourceAnnulantCours(maths, Semaines({1, 2, 3, 4, 5}), G::Professeur, FDupont + 1, n);
    EXPECT_TRUE(n.empty());
    EXPECT_TRUE(AC().EstCoursAnnuleParAbsence(anglais, Semaines({21}), G::Salle));
    EXPECT_FALSE(AC().EstCoursAnnuleParAbsence(anglais, Semaines({21}), G::Professeur));

    AC().GetNumerosAnnulationsParAbsenceDeRessource(Semaines({4, 5, 20, 21}), G::Professeur, 0, 0, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a2, a4}));
    AC().GetNumerosAnnulationsParAbsenceDeRessource(Semaines({4, 5, 20, 21}), G::Professeur, FDupont, anglais, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a4}));
    AC().GetNumerosAnnulationsParAbsenceDeRessource(Semaines({4, 5, 20, 21}), G::Salle, salle + 1, 0, n);
    EXPECT_TRUE(n.empty());
    (void)a5;
}

// --- Accompanying teachers

TEST_F(AbsencesRessources, ProfsAccompagnateurs) {
    const uint32_t sortie = Absence(G::Classe, F3A, 1, 2, FSortie);
    const uint32_t prof = Absence(G::Professeur, FDupont, 1, 2);
    const uint32_t martin = Professeur();
    auto relation = [&](uint32_t AAbsence, uint32_t AProf) {
        TypeRelationAbsenceRessourceProf r;
        R().InitialiserArticle(r);
        r.NumeroAbsenceRessource = AAbsence;
        r.NumeroProf = AProf;
        return R().Creer(r);
    };
    const uint32_t r2 = relation(sortie, martin);
    const uint32_t r1 = relation(sortie, FDupont);
    relation(prof, martin);
    EXPECT_THROW(relation(sortie, FDupont), EExceptionCreationImpossible);
    EXPECT_THROW(relation(sortie, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(relation(0, FDupont), EExceptionReferencementInvalide);

    EXPECT_EQ(R().ChercherParAbsenceEtProf(sortie, martin), r2);
    EXPECT_EQ(R().ChercherParAbsenceEtProf(prof, FDupont), 0u);
    TCardinalDynArray n;
    R().GetNumerosDAbsence(sortie, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r1, r2}));

    TypeListeCardinal profs;
    profs.Append(42u);
    R().GetNumerosProfsAccompagnateurs(sortie, profs);
    EXPECT_TRUE(profs.IsEqual({FDupont, martin}));
    R().GetNumerosProfsAccompagnateurs(prof, profs);
    EXPECT_EQ(profs.Count(), 0);
    EXPECT_THROW(R().GetNumerosProfsAccompagnateurs(999, profs), EExceptionArticleInexistant);
}

} // namespace
} // namespace vsm
