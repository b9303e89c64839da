// Coefficients of services (every official period takes the first
// trimester's, attached services that disagree), orientation steps by period,
// report-card appraisal columns, uses of subjects and the marking of the
// deletable ones.

#include "model/queries/Requetes_Appreciation.h"
#include "model/queries/Requetes_Bulletin.h"
#include "model/queries/Requetes_Coefficient.h"
#include "model/queries/Requetes_Matiere.h"
#include "model/tables/TableAmb_Appreciation.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationMatiereEleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_Service.h"
#include "store/xi/ExceptionsXi.h"
#include "model/tables/TableAmb_Groupe.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using GN = TypeGenreNotation;
using TNC = TypeNotationTrimestrielle;
using SNC = TypeNotationSemestrielle;

std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

class RequetesCoefficientBulletin : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesCoefficientBulletin() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        // Classes, students and subjects of these cases stand alone.
        for (const char* t : {"Service", "CoefficientGeneral", "Bulletin", "RelationPeriodeNotationClasse",
                              "Appreciation", "RelationMatiereEleve", "PeriodeNotation", "Classe"})
            FBase.TableDeNom(t)->SuspendreVerificationReferences(true);
        struct Ligne {
            TypePeriodeDeNotation Infos;
            TypeGenrePeriodeNotation Genre;
        } lignes[] = {
            {{GN::Trimestrielle, TNC::Trimestre1, SNC::Semestre1}, pnTrimestre1},
            {{GN::Trimestrielle, TNC::Trimestre2, SNC::Semestre1}, pnTrimestre2},
            {{GN::Trimestrielle, TNC::Trimestre3, SNC::Semestre1}, pnTrimestre3},
            {{GN::Semestrielle, TNC::Trimestre1, SNC::Semestre1}, pnSemestre1},
            {{GN::Semestrielle, TNC::Trimestre1, SNC::Semestre2}, pnSemestre2},
            {{GN::Annuelle, TNC::Trimestre1, SNC::Semestre1}, pnAnnuelle},
        };
        for (const Ligne& l : lignes) {
            const uint32_t n = Periode(l.Infos);
            Periodes().AjouterPeriodePredefinie(n);
            Periodes().SetNumeroPeriodeOfficielle(n, l.Genre);
            FOfficielles.push_back(n);
        }
        FPeriodeLibre = Periode({});
        FClasse = Classe(1);
        FMatiere = Matiere("Maths");
    }

    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    uint32_t Periode(TypePeriodeDeNotation AInfos) {
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = QStringLiteral("P%1").arg(++FCompteur);
        p.InfosPeriodeNotation = AInfos;
        return Periodes().Creer(p);
    }
    uint32_t Classe(int32_t AIdent) {
        TypeClasse c;
        c.Ident = 5000 + AIdent;
        c.Nom = QStringLiteral("C%1").arg(AIdent);
        return FBase.Xi<TXiClasse>().AjouterArticle(&c);
    }
    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = m.Libelle.left(3);
        return Matieres().Creer(m);
    }
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t ARattachement = 0) {
        TypeService s;
        FBase.Xi<TXiService>().InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = FMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        if (ARattachement)
            s.IdentServiceRattachement = FBase.Xi<TXiService>().IdentDeNumero(ARattachement);
        return FBase.Xi<TXiService>().Creer(s);
    }
    uint32_t Coefficient(uint32_t AClasse, uint32_t APeriode, uint16_t AValeur) {
        TypeCoefficientGeneral c;
        FBase.Xi<TXiCoefficientGeneral>().InitialiserArticle(c);
        c.NumeroMatiere = FMatiere;
        c.NumeroClasse = AClasse;
        c.NumeroPeriodeNotation = APeriode;
        c.Coefficient = AValeur;
        return FBase.Xi<TXiCoefficientGeneral>().Creer(c);
    }
    uint32_t T(TypeGenrePeriodeNotation AGenre) { return FOfficielles[AGenre]; }
    uint32_t Groupe(const char* ANom) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        return FBase.Xi<TXiGroupe>().Creer(g);
    }

    essai::TArticlesMinimaux FArticles;

    std::vector<uint32_t> FOfficielles;
    uint32_t FPeriodeLibre = 0;
    uint32_t FClasse = 0;
    uint32_t FMatiere = 0;
    int32_t FCompteur = 0;
};

TEST_F(RequetesCoefficientBulletin, EveryOfficialPeriodTakesTheFirstTrimesterCoefficient) {
    TRequetesCoefficient& q = FBase.Requetes<TRequetesCoefficient>();
    const uint32_t service = Service(FClasse, 0);
    EXPECT_EQ(q.GetCoefficientDuService(service, 0, 0, T(pnTrimestre2)), 0x0100);
    const uint32_t t1 = Coefficient(FClasse, T(pnTrimestre1), 0x0200);
    Coefficient(FClasse, FPeriodeLibre, 0x0300);
    bool unique = false;
    EXPECT_EQ(q.GetCoefficientGeneralDuService(service, 0, 0, T(pnTrimestre2), unique), t1);
    EXPECT_TRUE(unique);
    EXPECT_EQ(q.GetCoefficientDuService(service, 0, 0, T(pnAnnuelle)), 0x0200);
    EXPECT_EQ(q.GetCoefficientDuService(service, 0, 0, 0), 0x0200);
    EXPECT_EQ(q.GetCoefficientDuService(service, 0, 0, FPeriodeLibre), 0x0300);
    EXPECT_TRUE(q.EstPeriodeDeCoefficient(T(pnTrimestre1)));
    EXPECT_FALSE(q.EstPeriodeDeCoefficient(T(pnSemestre2)));
    EXPECT_TRUE(q.EstPeriodeDeCoefficient(FPeriodeLibre));
    EXPECT_FALSE(q.EstPeriodeDeCoefficient(0));
    EXPECT_THROW(q.GetCoefficientDuService(service + 100, 0, 0, T(pnTrimestre1)), EExceptionArticleInexistant);
}

TEST_F(RequetesCoefficientBulletin, GroupServiceWithoutClassNeedsOneCommonCoefficient) {
    TRequetesCoefficient& q = FBase.Requetes<TRequetesCoefficient>();
    const uint32_t classe2 = Classe(2);
    const uint32_t groupe = Service(0, Groupe("G"));
    Service(FClasse, 0, groupe);
    Service(classe2, 0, groupe);
    EXPECT_EQ(q.GetCoefficientDuService(groupe, 0, 0, T(pnTrimestre1)), 0x0100);
    Coefficient(FClasse, T(pnTrimestre1), 0x0200);
    // One attached service without coefficient: none at all.
    EXPECT_EQ(q.GetCoefficientDuService(groupe, 0, 0, T(pnTrimestre1)), 0x0100);
    Coefficient(classe2, T(pnTrimestre1), 0x0400);
    bool unique = true;
    EXPECT_EQ(q.GetCoefficientGeneralDuService(groupe, 0, 0, T(pnTrimestre1), unique), 0u);
    EXPECT_FALSE(unique);
    EXPECT_EQ(q.GetCoefficientDuService(groupe, 0, 0, T(pnTrimestre1)), 0xFFFF);
}

TEST_F(RequetesCoefficientBulletin, OrientationStepsShowInTheirPeriods) {
    TypeBulletin b;
    FBase.Xi<TXiBulletin>().InitialiserArticle(b);
    b.Nom = QStringLiteral("Modèle");
    for (bool& v : b.OrientationVisible)
        v = true;
    b.OrientationVisible[CO_DecisionDefinitive] = false;
    const uint32_t bulletin = FBase.Xi<TXiBulletin>().Creer(b);
    TRequetesBulletin& q = FBase.Requetes<TRequetesBulletin>();
    struct Cas {
        TypeGenreOrientation Etape;
        TypeGenrePeriodeNotation Periode;
        bool Attendu;
    } cas[] = {
        {CO_AvisConseil, pnTrimestre2, true},         {CO_AvisConseil, pnSemestre1, true},
        {CO_AvisConseil, pnTrimestre3, false},        {CO_DemandeFamilleT3, pnTrimestre3, true},
        {CO_DecisionConseil, pnAnnuelle, true},       {CO_DecisionConseil, pnSemestre1, false},
        {CO_OrientationEffective, pnSemestre2, true}, {CO_DecisionDefinitive, pnTrimestre3, false},
        {CO_Aucune, pnTrimestre3, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(q.EstOrientationVisible(bulletin, T(c.Periode), c.Etape), c.Attendu)
            << int(c.Etape) << " " << int(c.Periode);
    EXPECT_FALSE(q.EstOrientationVisible(bulletin, 0, CO_AvisConseil));
    EXPECT_FALSE(q.EstOrientationVisible(0, T(pnTrimestre2), CO_AvisConseil));
}

TEST_F(RequetesCoefficientBulletin, ReportCardShowsTheChosenAppraisalColumns) {
    TypeBulletin b;
    FBase.Xi<TXiBulletin>().InitialiserArticle(b);
    b.Nom = QStringLiteral("Deux colonnes");
    b.Appreciations[0].Affiche = true;
    b.Appreciations[1].Affiche = false;
    b.Appreciations[2].Affiche = true;
    b.AfficherEntrepriseStage = true;
    const uint32_t bulletin = FBase.Xi<TXiBulletin>().Creer(b);
    TypeRelationPeriodeNotationClasse r;
    FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
    r.NumeroClasse = FClasse;
    r.NumeroPeriodeNotation = FPeriodeLibre;
    r.NumeroBulletin = bulletin;
    FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);

    const uint32_t service = Service(FClasse, 0);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Un"));
    auto appreciation = [&](uint32_t ARang, const char* ATexte) {
        TypeAppreciation a;
        FBase.Xi<TXiAppreciation>().InitialiserArticle(a);
        a.NumeroEleve = eleve;
        a.NumeroClasse = FClasse;
        a.NumeroService = service;
        a.NumeroPeriodeNotation = FPeriodeLibre;
        a.Rang = ARang;
        a.Intitule = QString::fromUtf8(ATexte);
        return FBase.Xi<TXiAppreciation>().Creer(a);
    };
    const uint32_t a1 = appreciation(1, "Bien");
    const uint32_t a2 = appreciation(2, "Caché");
    const uint32_t a3 = appreciation(3, "Assez bien");
    TRequetesAppreciation& q = FBase.Requetes<TRequetesAppreciation>();
    QString texte = QStringLiteral("ancien");
    q.GetAppreciationsDuBulletin(service, eleve, FClasse, FPeriodeLibre, false, texte);
    EXPECT_EQ(texte, QStringLiteral(" Bien Assez bien"));
    q.GetAppreciationsDuBulletin(service, eleve, FClasse, T(pnTrimestre1) + 100, false, texte);
    EXPECT_TRUE(texte.isEmpty());
    TCardinalDynArray appreciations{9};
    q.GetAppreciationsDEleveDansService(eleve, service, false, false, appreciations);
    EXPECT_EQ(V(appreciations), (std::vector<uint32_t>{a1, a2, a3}));
    q.GetAppreciationsDEleveDansService(FArticles.Eleve(QStringLiteral("Deux")), service, true, true, appreciations);
    EXPECT_TRUE(appreciations.empty());

    TCardinalDynArray periodes;
    FBase.Requetes<TRequetesBulletin>().GetPeriodesAvecStagesDeClasse(FClasse, periodes);
    EXPECT_EQ(V(periodes), (std::vector<uint32_t>{FPeriodeLibre}));
    TCardinalDynArray classes;
    FBase.Requetes<TRequetesBulletin>().GetClassesDeBulletin(FPeriodeLibre, bulletin, classes);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{FClasse}));
}

TEST_F(RequetesCoefficientBulletin, UsesOfSubjectsAndTheirMarking) {
    TRequetesMatiere& q = FBase.Requetes<TRequetesMatiere>();
    const uint32_t parDefaut = Matieres().GetNumeroMatiereParDefaut();
    const uint32_t ancienne = Matiere("Latin");
    const uint32_t libre = Matiere("Grec");
    TypeRelationMatiereEleve r;
    FBase.Xi<TXiRelationMatiereEleve>().InitialiserArticle(r);
    r.NumeroMatiere = ancienne;
    r.NumeroEleve = FArticles.Eleve(QStringLiteral("Trois"));
    r.GenreAnnee = IA_Precedente;
    FBase.Xi<TXiRelationMatiereEleve>().Creer(r);
    Service(FClasse, 0);

    struct Cas {
        uint32_t Matiere;
        uint16_t Masque, Attendu;
    } cas[] = {
        {parDefaut, 0x0001, 0x0001}, {parDefaut, 0x01FE, 0},  {ancienne, 0x0018, 0x0010},
        {ancienne, 0x0008, 0},       {FMatiere, 0xFFFF, 0x0002}, {libre, 0xFFFF, 0},
        {0, 0xFFFF, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(q.GetUtilisationsMatiere(c.Matiere, c.Masque), c.Attendu) << c.Matiere << " " << c.Masque;

    TCardinalDynArray matieres;
    q.GetMatieresSupprimables(matieres);
    EXPECT_EQ(V(matieres), (std::vector<uint32_t>{libre}));
    q.GetMatieresUtilisees(0x01FF, matieres);
    EXPECT_EQ(V(matieres), (std::vector<uint32_t>{FMatiere, ancienne}));
    EXPECT_FALSE(q.EstMatiereSupprimable(parDefaut));

    EXPECT_TRUE(q.ExtraireMatieresSupprimables());
    EXPECT_TRUE(Matieres().Contenu(libre)->EstExtraite);
    EXPECT_FALSE(Matieres().Contenu(ancienne)->EstExtraite);
    EXPECT_FALSE(q.ExtraireMatieresSupprimables());
    // A subject in use again loses its mark.
    TypeService s;
    FBase.Xi<TXiService>().LireArticle(Service(FClasse, Groupe("G")), s);
    s.NumeroMatiere = libre;
    FBase.Xi<TXiService>().Creer(s);
    EXPECT_TRUE(q.ExtraireMatieresSupprimables());
    EXPECT_FALSE(Matieres().Contenu(libre)->EstExtraite);
}

} // namespace
} // namespace vsm
