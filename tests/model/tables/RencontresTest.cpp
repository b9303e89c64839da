// Parent-teacher meetings: the defaults of a new session (today brought
// within the school year) and of a new meeting (its teacher the built-in one,
// which the table refuses), the order of a session's meetings, the hour and
// range checks on a meeting's place, the subjects of a meeting each counted
// once, and the unique links of classes, guardians, unavailabilities and rooms.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_DisponibiliteRencontre.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationClasseSessionRencontre.h"
#include "model/tables/TableAmb_RelationRencontreMatiere.h"
#include "model/tables/TableAmb_RelationRencontreResponsable.h"
#include "model/tables/TableAmb_RelationSessionRencontreProfSalle.h"
#include "model/tables/TableAmb_Rencontre.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// The tables the school base associates with the kinds of unavailable elements.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreRencontre, {nullptr, ABase.Table("SessionRencontre"), ABase.Table("Professeur"),
                                                  ABase.Table("Responsable"), ABase.Table("Rencontre")});
}

class Rencontres : public ::testing::Test {
protected:
    Rencontres()
        : FAnnee(&FGrille), FBase(TablesAmb(),
                                  {{"TParametresAnnee", &FAnnee},
                                   {"TParametresGrille", &FGrille},
                                   {"TParametresNotation", &FNotation},
                                   {"TParametresRessources", &FRessources},
                                   {"TParametresPrevisionnel", &FPrevisionnel},
                                   {"TParametresContact", nullptr}},
                                  DeclarerGenres) {
        FAnnee.SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
        // The built-in articles the defaults point to, then the forbidden values, as a base opens.
        auto& periodes = FBase.Xi<TXiPeriodeCalendrier>("PeriodeCalendrier");
        TypePeriodeCalendrier p;
        periodes.InitialiserArticle(p);
        p.Libelle = QStringLiteral("Année complète");
        FAnneeComplete = periodes.Creer(p);
        periodes.SetNumeroAnneeComplete(FAnneeComplete);
        p.Libelle = QStringLiteral("Trimestre");
        FTrimestre = periodes.Creer(p);
        FProfParDefaut = Brut<TypeProfesseur>("Professeur");
        FBase.Xi<TXiProfesseur>("Professeur").SetNumeroProfesseurParDefaut(FProfParDefaut);
        FSalleParDefaut = Brut<TypeSalle>("Salle");
        FBase.Xi<TXiSalle>("Salle").SetNumeroSalleParDefaut(FSalleParDefaut);
        FMatiereParDefaut = Matiere(QStringLiteral("défaut"));
        FBase.Xi<TXiMatiere>("Matiere").SetNumeroMatiereParDefaut(FMatiereParDefaut);
        Rencontres_().DeclarerValeursInterdites();
        ProfSalles().DeclarerValeursInterdites();

        FMartin = Brut<TypeProfesseur>("Professeur");
        FDurand = Brut<TypeProfesseur>("Professeur");
        FAlice = Brut<TypeEleve>("Eleve");
        FBruno = Brut<TypeEleve>("Eleve");
    }

    TXiSessionRencontre& Sessions() { return FBase.Xi<TXiSessionRencontre>("SessionRencontre"); }
    TXiRelationClasseSessionRencontre& Classes() {
        return FBase.Xi<TXiRelationClasseSessionRencontre>("RelationClasseSessionRencontre");
    }
    TXiRencontre& Rencontres_() { return FBase.Xi<TXiRencontre>("Rencontre"); }
    TXiRelationRencontreResponsable& Responsables() {
        return FBase.Xi<TXiRelationRencontreResponsable>("RelationRencontreResponsable");
    }
    TXiRelationRencontreMatiere& Matieres() {
        return FBase.Xi<TXiRelationRencontreMatiere>("RelationRencontreMatiere");
    }
    TXiDisponibiliteRencontre& Disponibilites() {
        return FBase.Xi<TXiDisponibiliteRencontre>("DisponibiliteRencontre");
    }
    TXiRelationSessionRencontreProfSalle& ProfSalles() {
        return FBase.Xi<TXiRelationSessionRencontreProfSalle>("RelationSessionRencontreProfSalle");
    }

    // Articles of other tables as they stand in their table; how they are made is not the point here.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T x;
        x.Ident = ++FIdents;
        if constexpr (requires { x.Nom; })
            x.Nom = QString::number(FIdents);
        if constexpr (requires { x.IdPrv; })
            x.IdPrv = FIdents;
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&x);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        m.Ident = ++FIdents;
        m.Libelle = ALibelle;
        return FBase.Table("Matiere")->AjouterArticle(&m);
    }

    uint32_t Session(const QString& ALibelle, TDateTime AJour = 0, uint32_t APeriode = 0) {
        TypeSessionRencontre s;
        Sessions().InitialiserArticle(s);
        s.Libelle = ALibelle;
        if (AJour != 0)
            s.Jour = AJour;
        if (APeriode != 0)
            s.NumeroPeriodeCalendrier = APeriode;
        return Sessions().Creer(s);
    }
    struct TRencontre {
        uint32_t Session, Eleve, Professeur;
        bool Extraite = true;
        TypeEtatCours Etat = TypeEtatCours::APoser;
        int32_t NonUrgence = 0;
        uint32_t Place = PlaceRencontreNonPlacee, Duree = 5;
        bool Indispensable = true;
    };
    uint32_t Rencontre(const TRencontre& AR) {
        TypeRencontre r;
        Rencontres_().InitialiserArticle(r);
        r.NumeroSessionRencontre = AR.Session;
        r.NumeroEleve = AR.Eleve;
        r.NumeroProfesseur = AR.Professeur;
        r.EstExtraite = AR.Extraite;
        r.Etat = AR.Etat;
        r.NonUrgence = AR.NonUrgence;
        r.Place = AR.Place;
        r.Duree = AR.Duree;
        r.EstIndispensable = AR.Indispensable;
        return Rencontres_().Creer(r);
    }
    uint32_t RelationMatiere(uint32_t ARencontre, uint32_t AMatiere, uint32_t AMatiereUtilisateur = 0) {
        TypeRelationRencontreMatiere r;
        Matieres().InitialiserArticle(r);
        r.NumeroRencontre = ARencontre;
        r.NumeroMatiere = AMatiere;
        r.NumeroMatiereUtilisateur = AMatiereUtilisateur;
        return Matieres().Creer(r);
    }
    uint32_t Disponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
        TypeDisponibiliteRencontre d;
        Disponibilites().InitialiserArticle(d);
        d.NumeroSessionRencontre = ASession;
        d.GenreElement = AGenre;
        d.NumeroElement = AElement;
        return Disponibilites().Creer(d);
    }
    uint32_t ProfSalle(uint32_t AProfesseur, uint32_t ASalle, uint32_t ASession) {
        TypeRelationSessionRencontreProfSalle r;
        ProfSalles().InitialiserArticle(r);
        r.NumeroProfesseur = AProfesseur;
        r.NumeroSalle = ASalle;
        r.NumeroSessionRencontre = ASession;
        return ProfSalles().Creer(r);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
    uint32_t FAnneeComplete = 0, FTrimestre = 0, FProfParDefaut = 0, FSalleParDefaut = 0, FMatiereParDefaut = 0;
    uint32_t FMartin = 0, FDurand = 0, FAlice = 0, FBruno = 0;
};

// --- Sessions

TEST_F(Rencontres, NouvelleSessionLeJourMemeRameneDansLAnnee) {
    const struct {
        const char* cas;
        TDateTime maintenant;
        TDateTime jour;
    } cas[] = {
        {"dans l'année", EncodeDateTime(2026, 3, 10, 14, 30, 0, 0), EncodeDate(2026, 3, 10)},
        {"premier jour", EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 1)},
        {"dernier jour", EncodeDate(2026, 7, 3) + 0.9, EncodeDate(2026, 7, 3)},
        {"avant l'année", EncodeDate(2025, 8, 31), EncodeDate(2025, 9, 1)},
        {"après l'année", EncodeDate(2026, 7, 4), EncodeDate(2026, 7, 3)},
    };
    for (const auto& c : cas) {
        TPorteeHorloge horloge(c.maintenant);
        TypeSessionRencontre s;
        s.Libelle = QStringLiteral("reste");
        s.DureeInterRencontresProfesseurs = 7;
        Sessions().InitialiserArticle(s);
        EXPECT_EQ(s.Jour, c.jour) << c.cas;
        EXPECT_TRUE(s.Libelle.isEmpty()) << c.cas;
        EXPECT_EQ(s.DureeInterRencontresProfesseurs, 0u) << c.cas;
    }
    TypeSessionRencontre s;
    Sessions().InitialiserArticle(s);
    EXPECT_EQ(s.DebutSession, 1020u);
    EXPECT_EQ(s.Duree, 120u);
    EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
    EXPECT_EQ(s.NumeroPeriodeCalendrier, FAnneeComplete);
    EXPECT_EQ(s.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
    EXPECT_EQ(s.ChoixClasseRencontre, GCCR_SelonContexte);
    EXPECT_FALSE(s.DoublerDureeRencontreParDefaut);
}

TEST_F(Rencontres, UneSessionAUnNomUniqueEtUnePeriode) {
    Session(QStringLiteral("Automne"));
    const uint32_t avant = Sessions().DernierIdent();
    EXPECT_THROW(Session(QStringLiteral("Automne")), EExceptionCreationImpossible);
    EXPECT_EQ(Sessions().DernierIdent(), avant);

    TypeSessionRencontre s;
    Sessions().InitialiserArticle(s);
    s.Libelle = QStringLiteral("Sans période");
    s.NumeroPeriodeCalendrier = 0;
    EXPECT_THROW(Sessions().Creer(s), EExceptionReferencementInvalide);
}

TEST_F(Rencontres, JourEtNomDUneSessionAbsenteLevent) {
    const uint32_t s = Session(QStringLiteral("Printemps"), EncodeDate(2026, 4, 2));
    EXPECT_EQ(Sessions().GetJour(s), EncodeDate(2026, 4, 2));
    EXPECT_EQ(Sessions().GetLibelle(s), QStringLiteral("Printemps"));
    EXPECT_THROW(Sessions().GetJour(s + 1), EExceptionArticleInexistant);
    EXPECT_THROW(Sessions().GetLibelle(0), EExceptionArticleInexistant);
}

TEST_F(Rencontres, SessionsHorsPeriodeComparentLesJoursSansLHeure) {
    const uint32_t rentree = Session(QStringLiteral("a"), EncodeDate(2025, 9, 1));
    const uint32_t automne = Session(QStringLiteral("b"), EncodeDate(2025, 10, 15), FTrimestre);
    const uint32_t soirFin = Session(QStringLiteral("c"), EncodeDate(2026, 7, 2) + 0.9);
    const uint32_t apres = Session(QStringLiteral("d"), EncodeDate(2026, 7, 3));
    const uint32_t avant = Session(QStringLiteral("e"), EncodeDate(2025, 8, 31) + 0.99);
    // The bounds carry a time of day, which does not count.
    EXPECT_EQ(Vecteur(Sessions().SessionsHorsPeriode(EncodeDate(2025, 9, 1) + 0.75, EncodeDate(2026, 7, 2) + 0.3)),
              (V{apres, avant}));
    EXPECT_EQ(Vecteur(Sessions().SessionsHorsPeriode(EncodeDate(2025, 8, 1), EncodeDate(2026, 8, 1))), V{});
    EXPECT_EQ(Vecteur(Sessions().ListerParPeriodeCalendrier(FTrimestre)), V{automne});
    EXPECT_EQ(Vecteur(Sessions().ListerParPeriodeCalendrier(FAnneeComplete)), (V{rentree, soirFin, apres, avant}));
}

TEST_F(Rencontres, ClassesInviteesUneFoisParSession) {
    const uint32_t s1 = Session(QStringLiteral("s1"));
    const uint32_t s2 = Session(QStringLiteral("s2"));
    const uint32_t c1 = Brut<TypeClasse>("Classe");
    const uint32_t c2 = Brut<TypeClasse>("Classe");
    auto inviter = [this](uint32_t AClasse, uint32_t ASession) {
        TypeRelationClasseSessionRencontre r;
        Classes().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroSession = ASession;
        return Classes().Creer(r);
    };
    // Created out of class order: the session still lists its classes ascending.
    const uint32_t r22 = inviter(c2, s2);
    const uint32_t r12 = inviter(c1, s2);
    const uint32_t r21 = inviter(c2, s1);
    EXPECT_THROW(inviter(c1, s2), EExceptionCreationImpossible);
    EXPECT_THROW(inviter(c1 + 100, s1), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(Classes().ClassesDeSession(s2)), (V{c1, c2}));
    EXPECT_EQ(Vecteur(Classes().ListerParSession(s2)), (V{r12, r22}));
    EXPECT_EQ(Vecteur(Classes().ListerParClasse(c2)), (V{r21, r22}));
    EXPECT_TRUE(Classes().ClasseDansSession(c1, s2));
    EXPECT_FALSE(Classes().ClasseDansSession(c1, s1));
    EXPECT_EQ(Vecteur(Classes().ClassesDeSession(s2 + 1)), V{});
}

// --- Meetings

TEST_F(Rencontres, NouvelleRencontreAttendUnVraiProfesseur) {
    const uint32_t s = Session(QStringLiteral("s"));
    TypeRencontre r;
    Rencontres_().InitialiserArticle(r);
    EXPECT_EQ(r.Place, 1440u);
    EXPECT_EQ(r.MeilleurePlace, 1440u);
    EXPECT_EQ(r.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(r.Duree, 5u);
    EXPECT_EQ(r.NumeroProfesseur, FProfParDefaut);
    EXPECT_TRUE(r.EstExtraite);
    EXPECT_TRUE(r.EstIndispensable);
    EXPECT_FALSE(r.CreationManuelle);
    EXPECT_EQ(r.VoeuEleve, TypeVoeuRencontre::Souhaite);
    EXPECT_EQ(r.VoeuProfesseur, TypeVoeuRencontre::Souhaite);
    EXPECT_EQ(r.NumeroSessionRencontre, 0u);
    EXPECT_EQ(r.NonUrgence, 0);

    r.NumeroSessionRencontre = s;
    r.NumeroEleve = FAlice;
    EXPECT_THROW(Rencontres_().Creer(r), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(Rencontres_().ListerParSession(s)), V{});
    r.NumeroProfesseur = FMartin;
    const uint32_t premiere = Rencontres_().Creer(r);
    // The same student may meet the same teacher twice in a session.
    const uint32_t seconde = Rencontres_().Creer(r);
    EXPECT_EQ(Vecteur(Rencontres_().ListerParSessionEtEleve(s, FAlice, FMartin)), (V{premiere, seconde}));
    // A meeting can no longer be moved to the built-in teacher.
    r.NumeroProfesseur = FProfParDefaut;
    EXPECT_THROW(Rencontres_().Modifier(seconde, r), EExceptionReferencementInvalide);
}

TEST_F(Rencontres, OrdreDesRencontresDUneSession) {
    const uint32_t s = Session(QStringLiteral("s"));
    const uint32_t autre = Session(QStringLiteral("autre"));
    using E = TypeEtatCours;
    const uint32_t aPoser = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin, .Etat = E::APoser});
    const uint32_t nonExtraite =
        Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin, .Extraite = false, .Etat = E::EnEchec});
    const uint32_t pose = Rencontre({.Session = s, .Eleve = FBruno, .Professeur = FMartin, .Etat = E::Pose});
    const uint32_t echecUrgente =
        Rencontre({.Session = s, .Eleve = FBruno, .Professeur = FDurand, .Etat = E::EnEchec, .NonUrgence = -3});
    const uint32_t echec = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FDurand, .Etat = E::EnEchec});
    const uint32_t impose = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FDurand, .Etat = E::Impose});
    const uint32_t ailleurs = Rencontre({.Session = autre, .Eleve = FAlice, .Professeur = FMartin});
    // Selected first; then failed, imposed, placed, to place; then the urgency, lower first.
    EXPECT_EQ(Vecteur(Rencontres_().ListerParSession(s)), (V{echecUrgente, echec, impose, pose, aPoser, nonExtraite}));
    // A student's meetings by session then teacher; a teacher's by session then student.
    EXPECT_EQ(Vecteur(Rencontres_().ListerParEleve(FAlice)), (V{aPoser, nonExtraite, echec, impose, ailleurs}));
    EXPECT_EQ(Vecteur(Rencontres_().ListerParProfesseur(FMartin)), (V{aPoser, nonExtraite, pose, ailleurs}));
    EXPECT_EQ(Vecteur(Rencontres_().ListerParSessionEtEleve(s, FAlice, 0)), (V{aPoser, nonExtraite, echec, impose}));
    EXPECT_EQ(Vecteur(Rencontres_().ListerParSessionEtEleve(s, FAlice, FDurand)), (V{echec, impose}));
    EXPECT_EQ(Vecteur(Rencontres_().ListerParEleveEtSession(FAlice, autre)), V{ailleurs});
    EXPECT_EQ(Rencontres_().NombreIndispensables(), 7u);
}

TEST_F(Rencontres, ChevauchementDeLHeureSuivante) {
    const uint32_t s = Session(QStringLiteral("s"));
    const struct {
        uint32_t place, duree;
        bool chevauche;
    } cas[] = {
        {1070, 10, false}, // 17:50 to 18:00
        {1070, 11, true},  {1020, 60, false}, {1020, 61, true}, {1079, 1, false}, {1080, 0, false}, {1439, 2, true},
    };
    for (const auto& c : cas) {
        const uint32_t r =
            Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin, .Place = c.place, .Duree = c.duree});
        EXPECT_EQ(Rencontres_().ChevaucheHeureSuivante(r), c.chevauche) << c.place << " " << c.duree;
    }
    EXPECT_FALSE(Rencontres_().ChevaucheHeureSuivante(0));
    EXPECT_FALSE(Rencontres_().ChevaucheHeureSuivante(999));
}

TEST_F(Rencontres, PlaceHorsPlageSeulementPourUneRencontrePlacee) {
    const uint32_t s = Session(QStringLiteral("s"));
    using E = TypeEtatCours;
    const struct {
        E etat;
        uint32_t place, duree;
        bool hors;
    } cas[] = {
        {E::Pose, 1010, 5, true},
        {E::Impose, 1010, 5, true},
        {E::Pose, 1020, 5, false},
        {E::Pose, 1135, 5, false},
        {E::Pose, 1136, 5, true},
        {E::APoser, 1010, 5, false},
        {E::EnEchec, 1440, 5, false},
        {E::APoser, 1440, 5, false},
        // The end of a place near the top of the range does not wrap round to the morning.
        {E::Pose, 4294967290u, 10, true},
    };
    for (const auto& c : cas) {
        const uint32_t r = Rencontre(
            {.Session = s, .Eleve = FAlice, .Professeur = FMartin, .Etat = c.etat, .Place = c.place, .Duree = c.duree});
        EXPECT_EQ(Rencontres_().PlaceHorsPlage(r, 1020, 1140), c.hors)
            << int(c.etat) << " " << c.place << " " << c.duree;
    }
    EXPECT_FALSE(Rencontres_().PlaceHorsPlage(999, 1020, 1140));
}

TEST_F(Rencontres, JourDUneRencontre) {
    const uint32_t s = Session(QStringLiteral("s"), EncodeDate(2026, 1, 20));
    const uint32_t r = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin});
    EXPECT_EQ(Rencontres_().GetJourDeRencontre(r), EncodeDate(2026, 1, 20));
    EXPECT_THROW(Rencontres_().GetJourDeRencontre(r + 1), EExceptionArticleInexistant);
}

// --- Guardians of a meeting

TEST_F(Rencontres, ResponsablesDUneRencontre) {
    const uint32_t s1 = Session(QStringLiteral("s1"));
    const uint32_t s2 = Session(QStringLiteral("s2"));
    const uint32_t pere = Brut<TypeResponsable>("Responsable");
    const uint32_t mere = Brut<TypeResponsable>("Responsable");
    const uint32_t aliceS1 = Rencontre({.Session = s1, .Eleve = FAlice, .Professeur = FMartin});
    const uint32_t brunoS1 = Rencontre({.Session = s1, .Eleve = FBruno, .Professeur = FMartin});
    const uint32_t aliceS2 = Rencontre({.Session = s2, .Eleve = FAlice, .Professeur = FDurand});
    const uint32_t aliceS1Bis = Rencontre({.Session = s1, .Eleve = FAlice, .Professeur = FDurand});
    auto lier = [this](uint32_t ARencontre, uint32_t AResponsable) {
        TypeRelationRencontreResponsable r;
        Responsables().InitialiserArticle(r);
        r.NumeroRencontre = ARencontre;
        r.NumeroResponsable = AResponsable;
        return Responsables().Creer(r);
    };
    const uint32_t l1 = lier(aliceS1, mere);
    const uint32_t l2 = lier(aliceS1, pere);
    for (const uint32_t r : {aliceS1Bis, aliceS2, brunoS1})
        lier(r, mere);
    EXPECT_THROW(lier(aliceS1, pere), EExceptionCreationImpossible);

    EXPECT_EQ(Vecteur(Responsables().ResponsablesDeRencontre(aliceS1)), (V{pere, mere}));
    EXPECT_EQ(Vecteur(Responsables().ListerParRencontre(aliceS1)), (V{l2, l1}));
    EXPECT_EQ(Vecteur(Responsables().RencontresDuResponsable(mere)), (V{aliceS1, brunoS1, aliceS2, aliceS1Bis}));
    EXPECT_EQ(Responsables().NumeroRelation(aliceS1, pere), l2);
    EXPECT_EQ(Responsables().NumeroRelation(aliceS2, pere), 0u);
    EXPECT_TRUE(Responsables().ExisteRelation(aliceS1, mere));
    EXPECT_FALSE(Responsables().ExisteRelation(brunoS1, pere));
    EXPECT_EQ(Vecteur(Responsables().RencontresDuResponsablePourEleve(mere, FAlice, s1)), (V{aliceS1, aliceS1Bis}));
    EXPECT_EQ(Vecteur(Responsables().RencontresDuResponsablePourEleve(pere, FBruno, s1)), V{});
    // A meeting its guardians still point to stays.
    EXPECT_THROW(Rencontres_().Supprimer(aliceS1), EExceptionReferencementArticleSurSuppression);
}

// --- Subjects of a meeting

TEST_F(Rencontres, UneMatiereAffecteeUneFoisParRencontre) {
    const uint32_t s = Session(QStringLiteral("s"));
    const uint32_t r = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin});
    const uint32_t autre = Rencontre({.Session = s, .Eleve = FBruno, .Professeur = FMartin});
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t sans1 = RelationMatiere(r, 0);
    const uint32_t sans2 = RelationMatiere(r, 0);
    const uint32_t avecMaths = RelationMatiere(r, maths);
    EXPECT_THROW(RelationMatiere(r, maths), EExceptionCreationImpossible);
    const uint32_t ailleurs = RelationMatiere(autre, maths);
    EXPECT_EQ(Vecteur(Matieres().ListerParRencontre(r)).size(), 3u);
    EXPECT_EQ(Vecteur(Matieres().ListerParRencontreEtMatiere(r, 0)), (V{sans1, sans2}));
    EXPECT_EQ(Vecteur(Matieres().ListerParRencontreEtMatiere(r, maths)), V{avecMaths});
    EXPECT_EQ(Vecteur(Matieres().ListerParMatiere(maths)), (V{avecMaths, ailleurs}));
    // A relation left without subject may take one, but not one the meeting has already.
    TypeRelationRencontreMatiere a;
    Matieres().LireArticle(sans1, a);
    a.NumeroMatiere = maths;
    EXPECT_THROW(Matieres().Modifier(sans1, a), EExceptionModificationImpossible);
}

TEST_F(Rencontres, MatieresDUneRencontre) {
    const uint32_t s = Session(QStringLiteral("s"));
    const uint32_t r = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin});
    // Created in an order that is not the order of their labels.
    const uint32_t physique = Matiere(QStringLiteral("Physique"));
    const uint32_t anglais = Matiere(QStringLiteral("Anglais"));
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t histoire = Matiere(QStringLiteral("Histoire"));
    RelationMatiere(r, maths, physique); // the user's choice stands in for the assigned subject
    RelationMatiere(r, 0, physique);     // the same subject again
    RelationMatiere(r, anglais);
    const uint32_t effacee = RelationMatiere(r, histoire, FMatiereParDefaut); // choice cleared: nothing
    const uint32_t vide = RelationMatiere(r, 0);
    const uint32_t videEffacee = RelationMatiere(r, 0, FMatiereParDefaut);

    EXPECT_EQ(Vecteur(Matieres().MatieresDeRencontre(r, false)), (V{physique, anglais}));
    EXPECT_EQ(Vecteur(Matieres().MatieresDeRencontre(r, true)), (V{anglais, physique}));
    EXPECT_EQ(Vecteur(Matieres().RelationsSansMatiere(r)), (V{vide, videEffacee}));
    EXPECT_EQ(Vecteur(Matieres().MatieresAffecteesDeRencontre(r)), (V{anglais, maths, histoire}));
    EXPECT_EQ(Vecteur(Matieres().ListerParMatiereUtilisateur(physique)).size(), 2u);
    EXPECT_EQ(Vecteur(Matieres().ListerParMatiereUtilisateur(FMatiereParDefaut)), (V{effacee, videEffacee}));
    EXPECT_EQ(Vecteur(Matieres().MatieresDeRencontre(r + 1, true)), V{});
}

TEST_F(Rencontres, MatiereDonneeDeuxFoisListeeUneFois) {
    const uint32_t s = Session(QStringLiteral("s"));
    const uint32_t r = Rencontre({.Session = s, .Eleve = FAlice, .Professeur = FMartin});
    const uint32_t douze = Matiere(QStringLiteral("douze"));
    RelationMatiere(r, douze);
    RelationMatiere(r, 0, douze);
    EXPECT_EQ(Vecteur(Matieres().MatieresDeRencontre(r, false)), V{douze});
    EXPECT_EQ(Vecteur(Matieres().MatieresDeRencontre(r, true)), V{douze});
}

// --- Unavailabilities

TEST_F(Rencontres, UneIndisponibiliteParElementEtSession) {
    const uint32_t s1 = Session(QStringLiteral("s1"));
    const uint32_t s2 = Session(QStringLiteral("s2"));
    const uint32_t mere = Brut<TypeResponsable>("Responsable");
    const uint32_t r = Rencontre({.Session = s1, .Eleve = FAlice, .Professeur = FMartin});
    const uint32_t mereS2 = Disponibilite(s2, GR_Responsable, mere);
    const uint32_t martin = Disponibilite(s1, GR_Professeur, FMartin);
    const uint32_t mereS1 = Disponibilite(s1, GR_Responsable, mere);
    const uint32_t session = Disponibilite(s1, GR_Session, s1);
    const uint32_t rencontre = Disponibilite(s1, GR_Rencontre, r);
    EXPECT_THROW(Disponibilite(s1, GR_Professeur, FMartin), EExceptionCreationImpossible);
    // The element is checked in the table of its kind.
    EXPECT_THROW(Disponibilite(s2, GR_Professeur, mere + 1000), EExceptionReferencementInvalide);
    EXPECT_THROW(Disponibilite(s2, GR_Rencontre, r + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Disponibilite(s2, GR_Session, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(Disponibilites().ListerParSession(s1)), (V{session, martin, mereS1, rencontre}));
    EXPECT_EQ(Vecteur(Disponibilites().ListerParElement(mere, GR_Responsable)), (V{mereS1, mereS2}));
    EXPECT_EQ(Vecteur(Disponibilites().ListerParResponsable(mere)), (V{mereS2, mereS1}));
    EXPECT_EQ(Vecteur(Disponibilites().ListerParResponsable(FMartin)), V{});
    EXPECT_EQ(Disponibilites().NumeroDisponibilite(s1, GR_Professeur, FMartin), martin);
    EXPECT_EQ(Disponibilites().NumeroDisponibilite(s2, GR_Professeur, FMartin), 0u);
    // The guardian cannot go while an unavailability names it.
    EXPECT_THROW(FBase.Table("Responsable")->Supprimer(mere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Rencontres, UneMinuteParBit) {
    TypeIndisponibiliteRencontre i;
    for (const uint32_t m : {0u, 31u, 32u, 1020u, 1439u})
        i.SetIndisponible(m, true);
    i.SetIndisponible(1440, true); // past the day: ignored
    i.SetIndisponible(31, false);
    EXPECT_EQ(i.Elements[0], 1u);
    EXPECT_EQ(i.Elements[1], 1u);
    EXPECT_EQ(i.Elements[1020 / 32], 1u << (1020 % 32));
    EXPECT_EQ(i.Elements[44], 1u << 31);
    const struct {
        uint32_t minute;
        bool indisponible;
    } cas[] = {{0, true},    {1, false},   {31, false},   {32, true},
               {1020, true}, {1439, true}, {1440, false}, {99999, false}};
    for (const auto& c : cas)
        EXPECT_EQ(i.EstIndisponible(c.minute), c.indisponible) << c.minute;
}

// --- Rooms of the teachers

TEST_F(Rencontres, SalleDesProfesseursParSession) {
    const uint32_t s1 = Session(QStringLiteral("s1"));
    const uint32_t s2 = Session(QStringLiteral("s2"));
    const uint32_t salle = Brut<TypeSalle>("Salle");
    TypeRelationSessionRencontreProfSalle nouvelle;
    ProfSalles().InitialiserArticle(nouvelle);
    EXPECT_EQ(nouvelle.NumeroProfesseur, FProfParDefaut);
    EXPECT_EQ(nouvelle.NumeroSalle, FSalleParDefaut);
    EXPECT_EQ(nouvelle.NumeroSessionRencontre, 0u);
    nouvelle.NumeroSessionRencontre = s1;
    EXPECT_THROW(ProfSalles().Creer(nouvelle), EExceptionReferencementInvalide);

    const uint32_t martinS1 = ProfSalle(FMartin, salle, s1);
    const uint32_t martinS1Defaut = ProfSalle(FMartin, FSalleParDefaut, s1);
    const uint32_t durandS1 = ProfSalle(FDurand, salle, s1);
    const uint32_t martinS2 = ProfSalle(FMartin, salle, s2);
    EXPECT_THROW(ProfSalle(FMartin, salle, s1), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(ProfSalles().ListerParSessionEtProfesseur(s1, FMartin)), (V{martinS1Defaut, martinS1}));
    EXPECT_EQ(Vecteur(ProfSalles().ListerParSession(s1)), (V{martinS1Defaut, martinS1, durandS1}));
    EXPECT_EQ(Vecteur(ProfSalles().ListerParSalle(salle)), (V{martinS1, durandS1, martinS2}));
    EXPECT_EQ(Vecteur(ProfSalles().ListerParProfesseur(FMartin)), (V{martinS1Defaut, martinS1, martinS2}));
}

} // namespace
} // namespace vsm
