// Grading services and assessments: which students an assessment concerns,
// the services of a student who changes class, closing of a group service,
// the options of a service without period settings, bonus points, the
// assessments of a service with its options, and the dates of a student's
// grades in a group.

#include "model/queries/RequetesVisu_Devoir.h"
#include "model/queries/Requetes_Devoir.h"
#include "model/queries/Requetes_Notation.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using G = TypeGenreRessource;
namespace UCN = UtilitairesCalculNote;

// School year from 1 September 2025 to 30 June 2026.
TDateTime J(int AMois, int AJour) { return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }

std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }
std::vector<uint32_t> V(const TypeListeCardinal& A) {
    const TCardinalDynArray t = A.Items();
    return V(t);
}

class RequetesServiceNotation : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesServiceNotation() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30), true);
        FProf = FArticles.Professeur(QStringLiteral("Prof"));
        FClasseA = FArticles.Classe(QStringLiteral("6A"));
        FClasseB = FArticles.Classe(QStringLiteral("6B"));
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        FT1 = Periode("T1");
        FT2 = Periode("T2");
    }

    uint32_t Periode(const char* ALibelle) {
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiPeriodeNotation>().Creer(p);
    }
    void Affecter(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    uint32_t Groupe(const char* ANom, uint32_t AClasse) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        const uint32_t n = FBase.Xi<TXiGroupe>().Creer(g);
        TypeRelationGroupeComposante c;
        c.NumeroGroupe = n;
        c.GenreComposante = G::Classe;
        c.NumeroComposante = AClasse;
        FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
        return n;
    }
    // A root when APere is 0.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0, TypeGenreService AGenre = GS_Matiere,
                     uint32_t AMatiere = 0, uint32_t AProfesseur = 0) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere ? AMatiere : Matieres().GetNumeroMatiereParDefaut();
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur ? AProfesseur : FProf;
        if (APere != 0)
            s.IdentServicePere = t.IdentDeNumero(APere);
        const uint32_t n = t.Creer(s);
        if (APere == 0) {
            t.LireArticle(n, s);
            s.IdentServicePere = s.Ident;
            t.Modifier(n, s);
        }
        return n;
    }
    uint32_t Devoir(uint32_t AService, TDateTime ADate, std::initializer_list<uint32_t> AServicesRelation,
                    uint32_t APeriode = 0) {
        TypeDevoir d;
        FBase.Xi<TXiDevoir>().InitialiserArticle(d);
        d.NumeroService = AService;
        d.DateDevoir = ADate;
        const uint32_t n = FBase.Xi<TXiDevoir>().Creer(d);
        for (const uint32_t s : AServicesRelation) {
            TypeRelationDevoirService r;
            FBase.Xi<TXiRelationDevoirService>().InitialiserArticle(r);
            r.NumeroDevoir = n;
            r.NumeroService = s;
            r.NumeroPeriodeNotationPrincipale = APeriode ? APeriode : FT1;
            FBase.Xi<TXiRelationDevoirService>().Creer(r);
        }
        return n;
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
        TypeNoteDEleve n;
        n.NumeroDevoir = ADevoir;
        n.NumeroEleve = AEleve;
        n.Note = ANote;
        return FBase.Xi<TXiNoteDEleve>().Creer(n);
    }
    void Cloturer(uint32_t AClasse, uint32_t APeriode) {
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.NoteCloturee = true;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
    }

    TRequetesServiceNotation& R() { return FBase.Requetes<TRequetesServiceNotation>(); }
    TRequetesDevoir& RD() { return FBase.Requetes<TRequetesDevoir>(); }
    TRequetesNotation& RN() { return FBase.Requetes<TRequetesNotation>(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FProf = 0, FClasseA = 0, FClasseB = 0, FEleve = 0, FT1 = 0, FT2 = 0;
};

TEST_F(RequetesServiceNotation, StudentConcernedByAnAssessment) {
    const uint32_t sA = Service(FClasseA, 0), sB = Service(FClasseB, 0);
    const uint32_t devoir = Devoir(sA, J(10, 6), {sA, sB});
    TypeRelationDevoirService r;
    EXPECT_FALSE(R().EstEleveConcerneParDevoir(FEleve, devoir, r)) << "in no class";

    Affecter(FEleve, G::Classe, FClasseB, J(9, 1), J(6, 30));
    EXPECT_TRUE(R().EstEleveConcerneParDevoir(FEleve, devoir, r));
    EXPECT_EQ(r.NumeroService, sB);
    EXPECT_EQ(R().GetServiceDuDevoirDeLEleve(FEleve, devoir), sB);

    Affecter(FEleve, G::Classe, FClasseA, J(10, 1), J(10, 31));
    EXPECT_FALSE(R().EstEleveConcerneParDevoir(FEleve, devoir, r)) << "in two classes at its date";
    EXPECT_EQ(R().GetNumeroRelationDevoirDeLEleve(FEleve, devoir), 0u);
    EXPECT_FALSE(R().EstEleveConcerneParDevoir(FEleve, 0, r));
}

TEST_F(RequetesServiceNotation, ServicesOfAStudentWhoChangesClass) {
    const uint32_t sA = Service(FClasseA, 0), sB = Service(FClasseB, 0);
    Affecter(FEleve, G::Classe, FClasseA, J(9, 1), J(12, 31));
    Affecter(FEleve, G::Classe, FClasseB, J(1, 1), J(6, 30));
    TCardinalDynArray services{99};
    R().GetServicesDEleve(FEleve, false, J(9, 1), J(6, 30), services);
    EXPECT_EQ(V(services), (std::vector<uint32_t>{sA, sB}));
    R().GetServicesDEleve(FEleve, false, J(2, 1), J(6, 30), services);
    EXPECT_EQ(V(services), std::vector<uint32_t>{sB});
    EXPECT_TRUE(R().EstProfesseurDEleve(FEleve, FProf));
    EXPECT_TRUE(R().EstEleveDuServiceALaDate(FEleve, sA, 0, J(10, 1)));
    EXPECT_FALSE(R().EstEleveDuServiceALaDate(FEleve, sA, 0, J(3, 1)));
}

TEST_F(RequetesServiceNotation, GroupServiceClosedWhenOneClassIs) {
    const uint32_t groupe = Groupe("G", FClasseA);
    const uint32_t sGroupe = Service(0, groupe);
    const uint32_t partA = Service(FClasseA, groupe, sGroupe), partB = Service(FClasseB, groupe, sGroupe);
    (void)partA;
    for (const uint32_t p : {FT1, FT2}) {
        TypeRelationPeriodeNotationService r;
        FBase.Xi<TXiRelationPeriodeNotationService>().InitialiserArticle(r);
        r.NumeroService = sGroupe;
        r.NumeroPeriodeNotation = p;
        r.PeriodeActive = true;
        FBase.Xi<TXiRelationPeriodeNotationService>().Creer(r);
    }
    EXPECT_FALSE(R().EstNoteClotureePourService(FT1, sGroupe));
    Cloturer(FClasseB, FT1);
    EXPECT_TRUE(R().EstNoteClotureePourService(FT1, sGroupe));
    EXPECT_TRUE(R().EstNoteClotureePourService(FT1, partB)) << "a part follows its class";
    EXPECT_FALSE(R().EstNoteClotureePourService(FT2, sGroupe));
    EXPECT_TRUE(R().EstServiceClotureDansUnePeriode(sGroupe));
    EXPECT_TRUE(R().EstServiceOuvertDansUnePeriode(sGroupe));

    const uint32_t devoir = Devoir(sGroupe, J(10, 6), {partB}, FT1);
    EXPECT_EQ(R().EtatVerrouillageDevoir(devoir), 2);
    EXPECT_FALSE(R().EstDevoirModifiable(devoir));
    EXPECT_TRUE(R().ServiceADesDevoirsClotures(sGroupe));
    EXPECT_THROW(R().ServiceADesDevoirsClotures(9999), EExceptionArticleInexistant);
}

TEST_F(RequetesServiceNotation, OptionsWithoutPeriodSettings) {
    const uint32_t s = Service(FClasseA, 0);
    const TypePeriodeSelection t1{2, FT1};
    EXPECT_EQ(R().GetCoefficientService(t1, s), 0x0100);
    EXPECT_EQ(R().GetCoefficientNoteHaute(t1, s), 0x0100);
    EXPECT_EQ(R().GetCoefficientNoteBasse(t1, s), 0x0100);
    EXPECT_EQ(R().GetArrondi(t1, s), Type_Arrondi::PasDArrondi);
    EXPECT_FALSE(R().GetUniquementNotesSupA10(t1, s));
    EXPECT_TRUE(R().EstPeriodeDuService(0, s));
    EXPECT_FALSE(R().EstPeriodeDuService(FT1, s));
}

TEST_F(RequetesServiceNotation, BonusPointsOnlyWhenTheServiceTakesThem) {
    const uint32_t s = Service(FClasseA, 0);
    TypeRelationPeriodeNotationService r;
    FBase.Xi<TXiRelationPeriodeNotationService>().InitialiserArticle(r);
    r.NumeroService = s;
    r.NumeroPeriodeNotation = FT1;
    r.PeriodeActive = true;
    r.AvecBonus = false;
    const uint32_t relation = FBase.Xi<TXiRelationPeriodeNotationService>().Creer(r);
    TypeRelationEleveService b;
    b.NumeroEleve = FEleve;
    b.NumeroRelationPeriodeNotationService = relation;
    b.Bonus = 0x0150;
    FBase.Xi<TXiRelationEleveService>().Creer(b);
    EXPECT_EQ(R().GetBonusDEleve(FEleve, s, FT1, false), 0);
    EXPECT_EQ(R().GetBonusDEleve(FEleve, s, FT1, true), 0x0150);
    EXPECT_EQ(R().GetBonusDEleve(FEleve, s, 0, true), 0);
}

TEST_F(RequetesServiceNotation, AssessmentsOfAServiceWithItsOptions) {
    const uint32_t s = Service(FClasseA, 0);
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = Matieres().GetNumeroMatiereParDefaut();
    sm.Libelle = QStringLiteral("Oral");
    const uint32_t sousMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
    const uint32_t sousService = Service(FClasseA, 0, s, GS_SousMatiere, sousMatiere);
    const uint32_t d1 = Devoir(s, J(10, 6), {s}, FT1);
    const uint32_t d2 = Devoir(s, J(1, 12), {s}, FT2);
    const uint32_t d3 = Devoir(sousService, J(11, 3), {sousService}, FT1);
    Cloturer(FClasseA, FT1);

    TCardinalDynArray devoirs;
    RD().GetDevoirsDuService(s, 0, {}, devoirs);
    EXPECT_EQ(V(devoirs), (std::vector<uint32_t>{d1, d2}));
    RD().GetDevoirsDuService(s, TRequetesDevoir::cAvecSousServices, {}, devoirs);
    EXPECT_EQ(V(devoirs), (std::vector<uint32_t>{d1, d2, d3}));
    RD().GetDevoirsDuService(s, TRequetesDevoir::cAvecSousServices | TRequetesDevoir::cSansPeriodesCloturees, {},
                             devoirs);
    EXPECT_EQ(V(devoirs), std::vector<uint32_t>{d2});
    // Another teacher: the service's own assessments go, its sub-services are still followed.
    const uint32_t autre[] = {FProf + 1000};
    RD().GetDevoirsDuService(s, TRequetesDevoir::cAvecSousServices, autre, devoirs);
    EXPECT_TRUE(devoirs.empty()) << "the sub-service has the same teacher";
    EXPECT_THROW(RD().GetDevoirsDuService(9999, 0, {}, devoirs), EExceptionArticleInexistant);
    EXPECT_FALSE(RD().EstServiceSansDevoir(s));

    TypeListeCardinal liste;
    RD().GetDevoirsAvantDate(J(11, 3), liste);
    EXPECT_EQ(V(liste), std::vector<uint32_t>{d1}) << "the assessment dated exactly then is left out";
    RD().GetDevoirsApresDate(J(11, 3), liste);
    EXPECT_EQ(V(liste), std::vector<uint32_t>{d2});
    RD().GetDevoirsAvantDate(J(9, 1), liste);
    EXPECT_TRUE(liste.IsEmpty());

    Note(d1, FEleve, 0x0C00);
    Note(d2, FEleve, UCN::NoteAbsent);
    RD().GetDevoirsDEleveAvecNote(TRequetesDevoir::cNoteNumerique, s, FEleve, devoirs);
    EXPECT_EQ(V(devoirs), std::vector<uint32_t>{d1});
    RD().GetDevoirsDEleveAvecNote(UCN::NoteAbsent, s, FEleve, devoirs);
    EXPECT_EQ(V(devoirs), std::vector<uint32_t>{d2});
}

TEST_F(RequetesServiceNotation, GradeDatesInAGroup) {
    const uint32_t groupe = Groupe("G", FClasseA);
    const uint32_t sGroupe = Service(0, groupe);
    const uint32_t part = Service(FClasseA, groupe, sGroupe);
    Affecter(FEleve, G::Classe, FClasseA, J(9, 1), J(6, 30));
    const uint32_t d1 = Devoir(sGroupe, J(10, 6), {part});
    const uint32_t d2 = Devoir(sGroupe, J(11, 3), {part});
    Note(d1, FEleve, 0x0C00);
    Note(d2, FEleve, UCN::NoteAbsent);

    const uint32_t groupes[] = {groupe};
    EXPECT_EQ(RN().DerniereDateNoteDansGroupes(FEleve, groupes, J(9, 1), J(6, 30)), J(10, 6));
    EXPECT_EQ(RN().DerniereDateNoteServiceDansGroupes(FEleve, groupes, J(9, 1), J(6, 30)), J(11, 3));
    EXPECT_EQ(RN().PremiereDateNoteDansGroupes(FEleve, groupes, J(9, 1), J(6, 30)), J(10, 6));
    EXPECT_EQ(RN().DerniereDateNoteServiceDansGroupes(FEleve, groupes, J(9, 1), 0), 0.0) << "period ending at 0";
    EXPECT_EQ(RN().DerniereDateNoteDansRessource(FEleve, 1, G::Salle, J(9, 1), J(6, 30)), 0.0);
    EXPECT_EQ(RN().PremiereDateNoteDansRessource(FEleve, 1, G::Salle, J(9, 1), J(6, 30)),
              TRequetesNotation::cDateOuverte);
    EXPECT_EQ(RN().DerniereDateNoteDansClasse(FEleve, FClasseA, J(9, 1), J(6, 30)), J(10, 6));

    TypeListeCardinal devoirs;
    RN().GetDevoirsNotesDansGroupes(FEleve, groupes, J(9, 1), J(6, 30), devoirs);
    EXPECT_EQ(V(devoirs), std::vector<uint32_t>{d1});
}

TEST_F(RequetesServiceNotation, AssessmentTexts) {
    const uint32_t s = Service(FClasseA, 0);
    const uint32_t d = Devoir(s, J(3, 5) + 14.5 / 24, {s});
    const uint32_t sansDate = Devoir(s, 0, {s});
    TRequetesVisuDevoir& v = FBase.Requetes<TRequetesVisuDevoir>();
    QString texte = QStringLiteral("ancien");
    v.GetDateDevoirEnChaine(d, texte);
    EXPECT_EQ(texte, QStringLiteral(u"05/03/26 à 14:30"));
    v.GetDateDevoirEnChaine(sansDate, texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("ancien");
    v.GetCommentaireDevoir(0, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesServiceNotation, EquivalentPeriodOfAnotherKind) {
    TXiPeriodeNotation& t = FBase.Xi<TXiPeriodeNotation>();
    uint32_t officielles[pnAnnuelle + 1];
    for (int k = pnTrimestre1; k <= pnAnnuelle; ++k) {
        officielles[k] = Periode(QByteArray::number(k).prepend("O").constData());
        t.SetNumeroPeriodeOfficielle(officielles[k], TypeGenrePeriodeNotation(k));
    }
    TParametresAnnee& annee = FBase.ParametresAnnee();
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre, J(11, 30));
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, J(3, 1));
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre, J(1, 31));

    struct {
        TypeGenrePeriodeNotation Depuis;
        TypeGenreNotation Vers;
        TDateTime Date;
        TypeGenrePeriodeNotation Attendu;
    } const cas[] = {
        {pnTrimestre3, TypeGenreNotation::Semestrielle, 0, pnSemestre2},
        {pnTrimestre2, TypeGenreNotation::Semestrielle, 0, pnSemestre1},
        {pnSemestre1, TypeGenreNotation::Trimestrielle, 0, pnTrimestre1},
        {pnSemestre2, TypeGenreNotation::Trimestrielle, 0, pnTrimestre3},
        {pnTrimestre1, TypeGenreNotation::Semestrielle, J(2, 10), pnSemestre2},  // by the date
        {pnSemestre1, TypeGenreNotation::Trimestrielle, J(12, 1), pnTrimestre2},
    };
    for (const auto& c : cas) {
        uint32_t periode = officielles[c.Depuis];
        EXPECT_TRUE(R().GetPeriodeEquivalente(periode, c.Vers, c.Date)) << int(c.Depuis);
        EXPECT_EQ(periode, officielles[c.Attendu]) << int(c.Depuis);
    }
    uint32_t annuelle = officielles[pnAnnuelle];
    EXPECT_FALSE(R().GetPeriodeEquivalente(annuelle, TypeGenreNotation::Semestrielle, 0));
    uint32_t absente = 9999;
    EXPECT_THROW(R().GetPeriodeEquivalente(absente, TypeGenreNotation::Semestrielle, 0), EExceptionArticleInexistant);

    TypePeriodeDeNotation position;
    R().GetPositionDansAnnee(TypeGenreNotation::Trimestrielle, position, J(12, 1));
    EXPECT_EQ(position.GenreNotation, TypeGenreNotation::Trimestrielle);
    EXPECT_EQ(position.NotationTrimestrielle, TypeNotationTrimestrielle::Trimestre2);
    R().GetPositionDansAnnee(TypeGenreNotation::Trimestrielle, position, J(8, 1));
    EXPECT_EQ(position.GenreNotation, TypeGenreNotation::Aucun) << "outside the year";
}

TEST_F(RequetesServiceNotation, TeachersOfTheSubServices) {
    const uint32_t s = Service(FClasseA, 0);
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = Matieres().GetNumeroMatiereParDefaut();
    sm.Libelle = QStringLiteral("Oral");
    const uint32_t sousMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
    const uint32_t sousService = Service(FClasseA, 0, s, GS_SousMatiere, sousMatiere);
    bool autre = true, plusieurs = true;
    TypeEnsembleCardinal profs;
    R().GetInfosSousServices(s, autre, plusieurs, profs);
    EXPECT_FALSE(autre);
    EXPECT_FALSE(plusieurs);
    EXPECT_TRUE(profs.Contains(FProf));
    const uint32_t autreProf = FArticles.Professeur(QStringLiteral("Autre"));
    TypeService lu;
    FBase.Xi<TXiService>().LireArticle(sousService, lu);
    lu.NumeroProfesseur = autreProf;
    FBase.Xi<TXiService>().Modifier(sousService, lu);
    R().GetInfosSousServices(s, autre, plusieurs, profs);
    EXPECT_TRUE(autre);
    EXPECT_FALSE(plusieurs);
    R().GetInfosSousServices(0, autre, plusieurs, profs);
    EXPECT_FALSE(autre);
    EXPECT_EQ(profs.Count(), 0);
}

TEST_F(RequetesServiceNotation, LoopingServiceLinksAreWalkedOnce) {
    // Two subject services of one class, each the parent of the other (a
    // damaged base): following child services must end.
    const uint32_t x = Service(FClasseA, 0);
    const uint32_t y = Service(FClasseA, 0, x, GS_Matiere, 0, FArticles.Professeur(QStringLiteral("Autre")));
    TypeService lu;
    FBase.Xi<TXiService>().LireArticle(x, lu);
    lu.IdentServicePere = FBase.Xi<TXiService>().IdentDeNumero(y);
    FBase.Xi<TXiService>().Modifier(x, lu);
    const uint32_t dx = Devoir(x, J(10, 6), {x}, FT1);
    const uint32_t dy = Devoir(y, J(10, 13), {y}, FT1);

    TCardinalDynArray devoirs;
    RD().GetDevoirsDuService(x, TRequetesDevoir::cAvecSousServices | TRequetesDevoir::cAvecServicesFils, {},
                             devoirs);
    EXPECT_EQ(V(devoirs), (std::vector<uint32_t>{dx, dy}));
    EXPECT_FALSE(R().ServiceADesDevoirsClotures(x));
    Cloturer(FClasseA, FT1);
    RD().GetDevoirsDuService(x, 7, {}, devoirs);
    EXPECT_TRUE(devoirs.empty());
}

TEST_F(RequetesServiceNotation, GradesOutsideAClassAndItsGroups) {
    const uint32_t groupe = Groupe("G", FClasseA);
    const uint32_t sClasse = Service(FClasseA, 0);
    const uint32_t sGroupe = Service(0, groupe);
    const uint32_t part = Service(FClasseA, groupe, sGroupe);
    const uint32_t autreGroupe = Groupe("H", FClasseA);
    const uint32_t sAutre = Service(0, autreGroupe);
    const uint32_t partAutre = Service(FClasseA, autreGroupe, sAutre);
    Affecter(FEleve, G::Classe, FClasseA, J(9, 1), J(6, 30));
    const uint32_t dClasse = Devoir(sClasse, J(10, 6), {sClasse});
    const uint32_t dGroupe = Devoir(sGroupe, J(10, 13), {part});
    const uint32_t dAutre = Devoir(sAutre, J(10, 20), {partAutre});
    const uint32_t dAbsent = Devoir(sAutre, J(10, 27), {partAutre});
    Note(dClasse, FEleve, 0x0A00);
    Note(dGroupe, FEleve, 0x0B00);
    Note(dAutre, FEleve, 0x0C00);
    Note(dAbsent, FEleve, UCN::NoteAbsent);

    const uint32_t groupes[] = {groupe};
    EXPECT_EQ(RN().DerniereDateNoteHorsClasseEtGroupes(FEleve, FClasseA, groupes, J(9, 1), J(6, 30)), J(10, 20));
    TypeListeCardinal devoirs;
    RN().GetDevoirsNotesHorsClasseEtGroupes(FEleve, FClasseA, groupes, J(9, 1), J(6, 30), devoirs);
    EXPECT_EQ(V(devoirs), std::vector<uint32_t>{dAutre});

    TCardinalDynArray notes;
    RN().GetNotesDansRessources(FEleve, G::Groupe, groupes, J(9, 1), J(6, 30), true, notes);
    EXPECT_EQ(notes.size(), 1);
    RN().GetNotesHorsRessources(FEleve, G::Groupe, groupes, J(9, 1), J(6, 30), true, notes);
    EXPECT_EQ(notes.size(), 3) << "the class's own grade has group 0, outside the list";
    RN().GetNotesDansRessources(FEleve, G::Salle, groupes, J(9, 1), J(6, 30), true, notes);
    EXPECT_TRUE(notes.empty());
}

} // namespace
} // namespace vsm
