// Class councils: the defaults of a new session (today or the first day of
// the year, the grid's places), the extraction order of a session's councils,
// the one president per council, people checked against the table of their
// role, hindering courses and their priority when none is recorded, and the
// unavailabilities of a participant per session.

#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_ConvocationConseil.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_CoursGenantSession.h"
#include "model/tables/TableAmb_HoraireSession.h"
#include "model/tables/TableAmb_IndisponibiliteParticipantConseil.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_SessionConseil.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "platform/rtl/Couleurs.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

// The tables the school base registers for the roles and kinds of participants.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreConvocationConseil,
                    {ABase.Table("Personnel"), ABase.Table("Eleve"), ABase.Table("Responsable"), ABase.Table("Personnel")});
    AAssoc.Declarer(&TypeInfoTypeParticipantConseil, {ABase.Table("Professeur"), ABase.Table("Eleve"),
                                                      ABase.Table("Responsable"), ABase.Table("Personnel")});
}

class ConseilsDeClasse : public ::testing::Test {
protected:
    ConseilsDeClasse()
        : FAnnee(&FGrille), FBase(TablesAmb(),
                                  {{"TParametresAnnee", &FAnnee},
                                   {"TParametresGrille", &FGrille},
                                   {"TParametresNotation", &FNotation},
                                   {"TParametresRessources", &FRessources},
                                   {"TParametresPrevisionnel", &FPrevisionnel},
                                   {"TParametresContact", nullptr}},
                                  DeclarerGenres),
          FArticles(FBase) {
        FAnnee.SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
        auto& periodes = FBase.Xi<TXiPeriodeNotation>("PeriodeNotation");
        TypePeriodeNotation p;
        periodes.InitialiserArticle(p);
        p.Libelle = QString::fromUtf8("Année continue");
        p.OrigineCreation = OCPN_Pre_Annuelle;
        FAnnuelle = periodes.Creer(p);
        periodes.SetNumeroPeriodeOfficielle(FAnnuelle, pnAnnuelle);
        p.Libelle = QStringLiteral("Bac blanc");
        p.OrigineCreation = OCPN_Expl_BacBlanc;
        FBacBlanc = periodes.Creer(p);
    }

    TXiSessionConseil& Sessions() { return FBase.Xi<TXiSessionConseil>("SessionConseil"); }
    TXiConseilDeClasse& Conseils() { return FBase.Xi<TXiConseilDeClasse>("ConseilDeClasse"); }
    TXiConvocationConseil& Convocations() { return FBase.Xi<TXiConvocationConseil>("ConvocationConseil"); }
    TXiHoraireSession& Horaires() { return FBase.Xi<TXiHoraireSession>("HoraireSession"); }
    TXiCoursGenantSession& Genants() { return FBase.Xi<TXiCoursGenantSession>("CoursGenantSession"); }
    TXiIndisponibiliteParticipantConseil& Indisponibilites() {
        return FBase.Xi<TXiIndisponibiliteParticipantConseil>("IndisponibiliteParticipantConseil");
    }

    uint32_t Session(const QString& ALibelle, uint32_t APeriode = 0) {
        TypeSessionConseil s;
        Sessions().InitialiserArticle(s);
        s.Libelle = ALibelle;
        if (APeriode)
            s.NumeroPeriodeNotation = APeriode;
        return Sessions().Creer(s);
    }
    // Courses as they stand in their table; how a course is made is not the point here.
    uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::ConseilDeClasse,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
        TypeCours c;
        c.Ident = ++FIdents;
        c.StatutCours = AStatut;
        c.Parente = AParente;
        return FBase.Table("Cours")->AjouterArticle(&c);
    }
    uint32_t Conseil(uint32_t ASession, uint32_t ACours, bool AExtrait = true) {
        TypeConseilDeClasse c;
        Conseils().InitialiserArticle(c);
        c.NumeroSession = ASession;
        c.NumeroCours = ACours;
        c.EstExtrait = AExtrait;
        return Conseils().Creer(c);
    }
    uint32_t Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne) {
        TypeConvocationConseil c;
        Convocations().InitialiserArticle(c);
        c.NumeroConseil = AConseil;
        c.GenreConvoque = AGenre;
        c.NumeroConvoque = APersonne;
        return Convocations().Creer(c);
    }
    uint32_t Responsable(const QString& ANom) {
        TypeResponsable r;
        r.Ident = ++FIdents;
        r.Nom = ANom;
        return FBase.Table("Responsable")->AjouterArticle(&r);
    }
    uint32_t Indisponibilite(uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant,
                             uint32_t APlaceDebut, uint32_t APlaceFin) {
        TypeIndisponibiliteParticipantConseil i;
        Indisponibilites().InitialiserArticle(i);
        i.NumeroSession = ASession;
        i.GenreParticipant = AGenre;
        i.NumeroParticipant = AParticipant;
        i.PlaceDebut = APlaceDebut;
        i.PlaceFin = APlaceFin;
        return Indisponibilites().Creer(i);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FAnnuelle = 0;
    uint32_t FBacBlanc = 0;
    uint32_t FIdents = 0;
};

// --- Sessions

TEST_F(ConseilsDeClasse, NouvelleSessionSelonLaDateDuJour) {
    const struct {
        const char* cas;
        TDateTime aujourdhui;
        TDateTime debut;
    } cas[] = {
        {"dans l'année", EncodeDate(2026, 3, 10) + 0.6, EncodeDate(2026, 3, 10)},
        {"premier jour", EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 1)},
        {"dernier jour", EncodeDate(2026, 7, 3), EncodeDate(2026, 7, 3)},
        {"avant l'année", EncodeDate(2025, 8, 31), EncodeDate(2025, 9, 1)},
        {"après l'année", EncodeDate(2026, 7, 4), EncodeDate(2025, 9, 1)},
    };
    for (const auto& c : cas) {
        TPorteeHorloge horloge(c.aujourdhui);
        TypeSessionConseil s;
        s.Libelle = QStringLiteral("reste");
        s.NbMaxConseils = 9;
        Sessions().InitialiserArticle(s);
        EXPECT_EQ(s.DateDebut, c.debut) << c.cas;
        EXPECT_EQ(s.DateFin, c.debut + 7) << c.cas;
        EXPECT_EQ(s.NumeroPeriodeNotation, FAnnuelle) << c.cas;
        EXPECT_TRUE(s.ProfsObligatoiresSurAjoutConseil) << c.cas;
        EXPECT_TRUE(s.Libelle.isEmpty()) << c.cas;
        EXPECT_EQ(s.NbMaxConseils, 0u) << c.cas;
        EXPECT_EQ(s.JoursDansSession, 0u) << c.cas;
    }
}

TEST_F(ConseilsDeClasse, NouvelleSessionSelonLaGrille) {
    const struct {
        uint32_t parHeure, heures;
        uint32_t relative, parSequence, duree, places, parDefaut;
    } cas[] = {
        {2, 10, 20, 2, 4, 4, 2},
        {4, 8, 32, 4, 8, 8, 4},
        {1, 12, 12, 1, 2, 2, 1},
    };
    for (const auto& c : cas) {
        FGrille.SetPlacesParSequence(c.parHeure);
        FGrille.SetSequencesParJour(c.heures);
        TypeSessionConseil s;
        Sessions().InitialiserArticle(s);
        EXPECT_EQ(s.PlaceRelativeATev, c.relative) << c.parHeure << "x" << c.heures;
        EXPECT_EQ(s.PlacesParSequence, c.parSequence);
        EXPECT_EQ(s.DureeParJour, c.duree);
        EXPECT_EQ(s.PlacesDansSession, c.places);
        EXPECT_EQ(s.DureeParDefaut, c.parDefaut);
    }
}

TEST_F(ConseilsDeClasse, SessionsEtPeriodes) {
    const uint32_t hiver = Session(QStringLiteral("Hiver"));
    const uint32_t blanc = Session(QStringLiteral("Bac blanc"), FBacBlanc);
    const uint32_t ete = Session(QStringLiteral("Été"));
    EXPECT_THROW(Session(QStringLiteral("HIVER")), EExceptionCreationImpossible);

    EXPECT_EQ(Vecteur(Sessions().GetNumerosSessionsDePeriode(FAnnuelle)), (std::vector<uint32_t>{hiver, ete}));
    EXPECT_EQ(Vecteur(Sessions().GetNumerosSessionsDePeriode(FBacBlanc)), std::vector<uint32_t>{blanc});
    EXPECT_TRUE(Sessions().GetNumerosSessionsDePeriode(0).empty());

    // The grading period is required.
    TypeSessionConseil s;
    Sessions().InitialiserArticle(s);
    s.Libelle = QStringLiteral("Sans période");
    s.NumeroPeriodeNotation = 0;
    EXPECT_THROW(Sessions().Creer(s), EExceptionReferencementInvalide);
    s.NumeroPeriodeNotation = 99;
    EXPECT_THROW(Sessions().Creer(s), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.Xi<TXiPeriodeNotation>("PeriodeNotation").Supprimer(FBacBlanc),
                 EExceptionReferencementArticleSurSuppression);
}

// --- Councils

TEST_F(ConseilsDeClasse, NouveauConseil) {
    TypeConseilDeClasse c;
    c.EstExtrait = false;
    c.NumeroSession = 4;
    Conseils().InitialiserArticle(c);
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_EQ(c.CouleurConseil, clBtnFace);
    EXPECT_EQ(c.NumeroSession, 0u);
}

TEST_F(ConseilsDeClasse, ConseilsDUneSession) {
    const uint32_t session = Session(QStringLiteral("Hiver"));
    const uint32_t autre = Session(QStringLiteral("Printemps"));
    const uint32_t c1 = Conseil(session, Cours(), false);
    const uint32_t c2 = Conseil(session, Cours(), true);
    const uint32_t c3 = Conseil(session, Cours(), false);
    const uint32_t c4 = Conseil(session, Cours(), true);
    const uint32_t ailleurs = Conseil(autre, Cours(), true);

    // Extracted first, each group by number.
    EXPECT_EQ(Vecteur(Conseils().GetNumerosConseilsDeSession(session)), (std::vector<uint32_t>{c2, c4, c1, c3}));
    EXPECT_EQ(Vecteur(Conseils().GetNumerosConseilsDeSession(autre)), std::vector<uint32_t>{ailleurs});
    EXPECT_TRUE(Conseils().GetNumerosConseilsDeSession(99).empty());
    EXPECT_EQ(Conseils().GetNumeroSession(c3), session);
    EXPECT_EQ(Conseils().GetNumeroSession(99), 0u);

    Conseils().ModifierExtractionDeTous(true);
    EXPECT_EQ(Vecteur(Conseils().GetNumerosConseilsDeSession(session)), (std::vector<uint32_t>{c1, c2, c3, c4}));
    Conseils().ModifierExtractionDeTous(false);
    for (uint32_t n : {c1, c2, c3, c4, ailleurs})
        EXPECT_FALSE(Conseils().GetEstExtrait(n));
}

TEST_F(ConseilsDeClasse, UnConseilParCours) {
    const uint32_t session = Session(QStringLiteral("Hiver"));
    const uint32_t cours = Cours();
    const uint32_t conseil = Conseil(session, cours);
    EXPECT_EQ(Conseils().GetNumeroConseilDeCours(cours), conseil);
    EXPECT_EQ(Conseils().GetNumeroConseilDeCours(Cours()), 0u);
    EXPECT_THROW(Conseil(session, cours), EExceptionCreationImpossible);

    const struct {
        const char* cas;
        uint32_t session, cours;
    } refus[] = {{"sans session", 0, Cours()}, {"session inexistante", 99, Cours()},
                 {"sans cours", session, 0},   {"cours inexistant", session, 999}};
    for (const auto& r : refus)
        EXPECT_THROW(Conseil(r.session, r.cours), EExceptionReferencementInvalide) << r.cas;
    EXPECT_THROW(Sessions().Supprimer(session), EExceptionReferencementArticleSurSuppression);
}

// --- Convocations

TEST_F(ConseilsDeClasse, ConvocationsDUnConseil) {
    const uint32_t session = Session(QStringLiteral("Hiver"));
    const uint32_t conseil = Conseil(session, Cours());
    const uint32_t principal = FArticles.Personnel(QStringLiteral("Principal"));
    const uint32_t adjoint = FArticles.Personnel(QStringLiteral("Adjoint"));
    const uint32_t martin = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t durand = FArticles.Eleve(QStringLiteral("Durand"));
    const uint32_t parent = Responsable(QStringLiteral("Martin"));

    const uint32_t eleve2 = Convocation(conseil, GCC_Eleve, durand);
    const uint32_t eleve1 = Convocation(conseil, GCC_Eleve, martin);
    const uint32_t president = Convocation(conseil, GCC_President, principal);
    const uint32_t responsable = Convocation(conseil, GCC_Responsable, parent);
    const uint32_t autre = Convocation(conseil, GCC_AutrePersonnel, adjoint);

    // One president per council; one convocation per person and council.
    EXPECT_THROW(Convocation(conseil, GCC_President, adjoint), EExceptionCreationImpossible);
    EXPECT_THROW(Convocation(conseil, GCC_Eleve, martin), EExceptionCreationImpossible);
    // The same staff member may be president and another member of the staff.
    const uint32_t autre2 = Convocation(conseil, GCC_AutrePersonnel, principal);

    // By role, president first, each role by number.
    EXPECT_EQ(Vecteur(Convocations().GetNumerosConvocationsDeConseil(conseil)),
              (std::vector<uint32_t>{president, eleve2, eleve1, responsable, autre, autre2}));
    EXPECT_EQ(Vecteur(Convocations().GetNumerosConvocationsDeConseilParGenre(conseil, GCC_Eleve)),
              (std::vector<uint32_t>{eleve2, eleve1}));
    EXPECT_TRUE(Convocations().GetNumerosConvocationsDeConseil(99).empty());
    EXPECT_EQ(Convocations().GetNumeroConvocation(GCC_Responsable, parent, conseil), responsable);
    EXPECT_EQ(Convocations().GetNumeroConvocation(GCC_Responsable, parent + 1, conseil), 0u);
    EXPECT_EQ(Convocations().GetNumeroConvocation(GCC_Responsable, parent, conseil + 1), 0u);
    uint32_t numero = 7;
    EXPECT_TRUE(Convocations().ChercherConvocation(GCC_President, principal, conseil, numero));
    EXPECT_EQ(numero, president);
    EXPECT_FALSE(Convocations().ChercherConvocation(GCC_President, adjoint, conseil, numero));
    EXPECT_EQ(numero, 0u);
}

TEST_F(ConseilsDeClasse, ConvoqueDansLaTableDeSonRole) {
    const uint32_t conseil = Conseil(Session(QStringLiteral("Hiver")), Cours());
    // One staff member and three students: student 3 has no namesake on the staff.
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Principal"));
    FArticles.Eleve(QStringLiteral("Durand"));
    FArticles.Eleve(QStringLiteral("Bernard"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t parent = Responsable(QStringLiteral("Martin"));
    ASSERT_EQ(FBase.Table("Personnel")->ContenuParNumero(eleve), nullptr);

    const struct {
        const char* cas;
        TypeGenreConvocationConseil genre;
        uint32_t numero;
        bool accepte;
    } cas[] = {
        {"président du personnel", GCC_President, personnel, true},
        {"président sans personne", GCC_President, 0, false},
        {"président parmi les élèves", GCC_President, eleve, false},
        {"élève", GCC_Eleve, eleve, true},
        {"élève inexistant", GCC_Eleve, 999, false},
        {"responsable", GCC_Responsable, parent, true},
        {"responsable inexistant", GCC_Responsable, 999, false},
        {"autre personnel", GCC_AutrePersonnel, personnel, true},
        {"autre personnel parmi les élèves", GCC_AutrePersonnel, eleve, false},
    };
    for (const auto& c : cas) {
        TypeConvocationConseil a;
        Convocations().InitialiserArticle(a);
        a.NumeroConseil = conseil;
        a.GenreConvoque = c.genre;
        a.NumeroConvoque = c.numero;
        if (c.accepte) {
            const uint32_t n = Convocations().Creer(a);
            EXPECT_NE(n, 0u) << c.cas;
            Convocations().Supprimer(n);
        } else {
            EXPECT_THROW(Convocations().Creer(a), EExceptionReferencementInvalide) << c.cas;
        }
    }
    TypeConvocationConseil sansConseil;
    sansConseil.GenreConvoque = GCC_Eleve;
    sansConseil.NumeroConvoque = eleve;
    EXPECT_THROW(Convocations().Creer(sansConseil), EExceptionReferencementInvalide);
    Convocation(conseil, GCC_Eleve, eleve);
    EXPECT_THROW(Conseils().Supprimer(conseil), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("Eleve")->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ConseilsDeClasse, ConvocationsDUnePersonneParSession) {
    const uint32_t hiver = Session(QStringLiteral("Hiver"));
    const uint32_t ete = Session(QStringLiteral("Été"));
    const uint32_t c1 = Conseil(hiver, Cours());
    const uint32_t c2 = Conseil(ete, Cours());
    const uint32_t c3 = Conseil(hiver, Cours());
    const uint32_t principal = FArticles.Personnel(QStringLiteral("Principal"));
    const uint32_t adjoint = FArticles.Personnel(QStringLiteral("Adjoint"));

    const uint32_t p3 = Convocation(c3, GCC_President, principal);
    const uint32_t p1 = Convocation(c1, GCC_President, principal);
    const uint32_t p2 = Convocation(c2, GCC_President, principal);
    const uint32_t autre = Convocation(c1, GCC_AutrePersonnel, principal);
    Convocation(c2, GCC_AutrePersonnel, adjoint);

    // By council number, not by convocation number.
    EXPECT_EQ(Vecteur(Convocations().GetNumerosConvocationsDeConvoque(principal, GCC_President)),
              (std::vector<uint32_t>{p1, p2, p3}));
    EXPECT_EQ(Vecteur(Convocations().GetNumerosConvocationsDeConvoqueDansSession(hiver, principal, GCC_President)),
              (std::vector<uint32_t>{p1, p3}));
    EXPECT_EQ(Vecteur(Convocations().GetNumerosConvocationsDeConvoqueDansSession(hiver, principal, GCC_AutrePersonnel)),
              std::vector<uint32_t>{autre});
    EXPECT_TRUE(Convocations().GetNumerosConvocationsDeConvoqueDansSession(hiver, adjoint, GCC_President).empty());
    EXPECT_TRUE(Convocations().GetNumerosConvocationsDeConvoqueDansSession(0, principal, GCC_President).empty());
}

// --- Session hours

TEST_F(ConseilsDeClasse, HorairesDUneSession) {
    TypeHoraireSession h;
    h.Horaire = 0.5;
    Horaires().InitialiserArticle(h);
    EXPECT_TRUE(Affichage(h.AffichageHeure, TypeSortie::Ecran));
    EXPECT_TRUE(Affichage(h.AffichageHeure, TypeSortie::Imprimante));
    EXPECT_EQ(h.Horaire, 0);

    const uint32_t session = Session(QStringLiteral("Hiver"));
    auto horaire = [&](uint32_t APlace, TypePositionPlage APosition, TDateTime AHeure) {
        TypeHoraireSession a;
        Horaires().InitialiserArticle(a);
        a.NumeroSession = session;
        a.PlaceDansJour = APlace;
        a.PositionPlage = APosition;
        a.Horaire = AHeure;
        return Horaires().Creer(a);
    };
    const uint32_t fin1 = horaire(1, H_Fin, 0.75);
    const uint32_t debut1 = horaire(1, H_Debut, 0.70);
    const uint32_t debut0 = horaire(0, H_Debut, 0.70);
    EXPECT_THROW(horaire(1, H_Fin, 0.8), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(Horaires().GetNumerosHorairesDeSession(session)), (std::vector<uint32_t>{debut0, debut1, fin1}));
    EXPECT_EQ(Horaires().GetHoraire(fin1), 0.75);
    EXPECT_TRUE(Horaires().GetNumerosHorairesDeSession(0).empty());
}

// --- Hindering courses

TEST_F(ConseilsDeClasse, CoursGenants) {
    const uint32_t hiver = Session(QStringLiteral("Hiver"));
    const uint32_t ete = Session(QStringLiteral("Été"));
    const uint32_t maths = Cours(TypeStatutCours::EnseignementNormal);
    const uint32_t anglais = Cours(TypeStatutCours::EnseignementNormal);
    auto genant = [&](uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
        TypeCoursGenantSession g;
        Genants().InitialiserArticle(g);
        g.NumeroSession = ASession;
        g.NumeroCours = ACours;
        g.Priorite = APriorite;
        return Genants().Creer(g);
    };
    const uint32_t anglaisHiver = genant(hiver, anglais, pcgNonObligatoire);
    const uint32_t mathsEte = genant(ete, maths, pcgAnnule);
    const uint32_t mathsHiver = genant(hiver, maths, pcgObligatoire);
    EXPECT_THROW(genant(hiver, maths, pcgAnnule), EExceptionCreationImpossible);
    EXPECT_THROW(genant(hiver, 0, pcgAnnule), EExceptionReferencementInvalide);

    EXPECT_EQ(Genants().GetNumeroCoursGenant(hiver, maths), mathsHiver);
    EXPECT_EQ(Genants().GetNumeroCoursGenant(ete, anglais), 0u);
    EXPECT_EQ(Genants().GetPriorite(maths, hiver), pcgObligatoire);
    EXPECT_EQ(Genants().GetPriorite(anglais, hiver), pcgNonObligatoire);
    EXPECT_EQ(Genants().GetPriorite(anglais, ete), pcgAnnule);
    EXPECT_EQ(Genants().GetPriorite(0, 0), pcgAnnule);
    EXPECT_EQ(Vecteur(Genants().GetNumerosDeCours(maths)), (std::vector<uint32_t>{mathsHiver, mathsEte}));
    EXPECT_EQ(Vecteur(Genants().GetNumerosDeSession(hiver)), (std::vector<uint32_t>{mathsHiver, anglaisHiver}));
}

TEST_F(ConseilsDeClasse, CoursPouvantGener) {
    using S = TypeStatutCours;
    using P = TypeParenteCours;
    const uint32_t normal = Cours(S::EnseignementNormal);
    Cours(S::ConseilDeClasse);
    const uint32_t annule = Cours(S::EnseignementAnnule, P::CoursFils);
    Cours(S::EnseignementNormal, P::CoursPere);
    const uint32_t remplacement = Cours(S::EnseignementRemplacement);
    Cours(S::ConseilDeClasse, P::CoursFils);
    const uint32_t permanence = Cours(S::EnseignementPermanence, P::CoursFils);

    TypeListeCardinal liste{42};
    Genants().ListerCoursPouvantGener(liste);
    EXPECT_TRUE(liste.IsEqual({normal, annule, remplacement, permanence}));
}

// --- Unavailabilities

TEST_F(ConseilsDeClasse, IndisponibilitesDesParticipants) {
    const uint32_t hiver = Session(QStringLiteral("Hiver"));
    const uint32_t ete = Session(QStringLiteral("Été"));
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));

    const uint32_t eteTard = Indisponibilite(ete, PC_Professeur, prof, 10, 12);
    const uint32_t hiverTard = Indisponibilite(hiver, PC_Professeur, prof, 6, 8);
    const uint32_t hiverTot = Indisponibilite(hiver, PC_Professeur, prof, 0, 2);
    const uint32_t eleveHiver = Indisponibilite(hiver, PC_Eleve, eleve, 0, 2);

    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeParticipant(prof, PC_Professeur)),
              (std::vector<uint32_t>{eteTard, hiverTard, hiverTot}));
    // By kind, participant, then last place.
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeSession(hiver)),
              (std::vector<uint32_t>{hiverTot, hiverTard, eleveHiver}));
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeParticipantDansSession(prof, PC_Professeur, hiver)),
              (std::vector<uint32_t>{hiverTard, hiverTot}));
    EXPECT_EQ(Vecteur(Indisponibilites().GetNumerosDeParticipantDansSession(prof, PC_Professeur, 0)),
              (std::vector<uint32_t>{eteTard, hiverTard, hiverTot}));
    EXPECT_TRUE(Indisponibilites().GetNumerosDeParticipantDansSession(eleve, PC_Eleve, ete).empty());

    // The participant is looked for in the table of its kind.
    EXPECT_THROW(Indisponibilite(hiver, PC_Professeur, 0, 0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Indisponibilite(hiver, PC_Responsable, eleve, 0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Indisponibilite(0, PC_Eleve, eleve, 0, 1), EExceptionReferencementInvalide);
    EXPECT_NE(Indisponibilite(hiver, PC_Personnel, FArticles.Personnel(QStringLiteral("CPE")), 0, 1), 0u);
}

} // namespace
} // namespace vsm
