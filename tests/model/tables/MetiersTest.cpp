// Trades of the host companies, the situations each profession admits, and
// the follow-up of an internship: its defaults, its order by date, the person
// it names by kind, and the colour of its object.

#include "model/tables/decl/Metiers.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Profession.h"
#include "model/tables/TableAmb_RelationEntrepriseMetier.h"
#include "model/tables/TableAmb_RelationProfessionSituation.h"
#include "model/tables/TableAmb_Situation.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_SuiviStage.h"
#include "model/tables/TableAmb_SujetDeStage.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class Metiers : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Entreprise(const QString& ANom) {
        TypeEntreprise e;
        FBase.Xi<TXiEntreprise>().InitialiserArticle(e);
        e.RaisonSociale = ANom;
        return FBase.Xi<TXiEntreprise>().Creer(e);
    }
    uint32_t Metier(const QString& ALibelle) {
        TypeMetier m;
        m.Libelle = ALibelle;
        return FBase.Xi<TXiMetier>().Creer(m);
    }
};

TEST_F(Metiers, MetiersDesEntreprises) {
    auto& rel = FBase.Xi<TXiRelationEntrepriseMetier>();
    const uint32_t garage = Entreprise(QStringLiteral("Garage Brun"));
    const uint32_t boulangerie = Entreprise(QStringLiteral("Boulangerie"));
    const uint32_t mecanicien = Metier(QStringLiteral("Mécanicien"));
    const uint32_t vendeur = Metier(QStringLiteral("Vendeur"));
    EXPECT_THROW(Metier(QStringLiteral("Vendeur")), EExceptionCreationImpossible);
    auto lien = [&](uint32_t e, uint32_t m) {
        TypeRelationEntrepriseMetier r;
        r.NumeroEntreprise = e;
        r.NumeroMetier = m;
        return rel.Creer(r);
    };
    const uint32_t garageVendeur = lien(garage, vendeur);
    const uint32_t garageMecanicien = lien(garage, mecanicien);
    const uint32_t boulangerieVendeur = lien(boulangerie, vendeur);
    EXPECT_THROW(lien(garage, vendeur), EExceptionCreationImpossible);
    EXPECT_THROW(lien(garage, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(0, vendeur), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(rel.GetMetiersDEntreprise(garage)), (V{mecanicien, vendeur}));
    EXPECT_EQ(Vecteur(rel.GetMetiersDEntreprise(999)), V{});
    TCardinalDynArray n;
    rel.GetNumerosParNumeroEntreprise(garage, n);
    EXPECT_EQ(Vecteur(n), (V{garageMecanicien, garageVendeur}));
    rel.GetNumerosParNumeroMetier(vendeur, n);
    EXPECT_EQ(Vecteur(n), (V{garageVendeur, boulangerieVendeur}));
    EXPECT_THROW(FBase.Xi<TXiMetier>().Supprimer(vendeur), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiEntreprise>().Supprimer(boulangerie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Metiers, SituationsDesProfessions) {
    auto& rel = FBase.Xi<TXiRelationProfessionSituation>();
    TypeProfession p;
    p.LibelleLong = QStringLiteral("Agriculteur");
    const uint32_t agriculteur = FBase.Xi<TXiProfession>().Creer(p);
    p.LibelleLong = QStringLiteral("Artisan");
    const uint32_t artisan = FBase.Xi<TXiProfession>().Creer(p);
    TypeSituation s;
    s.LibelleLong = QStringLiteral("En activité");
    const uint32_t activite = FBase.Xi<TXiSituation>().Creer(s);
    s.LibelleLong = QStringLiteral("Retraité");
    const uint32_t retraite = FBase.Xi<TXiSituation>().Creer(s);
    auto lien = [&](uint32_t pr, uint32_t si) {
        TypeRelationProfessionSituation r;
        r.NumeroProfession = pr;
        r.NumeroSituation = si;
        return rel.Creer(r);
    };
    const uint32_t artisanRetraite = lien(artisan, retraite);
    const uint32_t artisanActivite = lien(artisan, activite);
    const uint32_t agriculteurRetraite = lien(agriculteur, retraite);
    EXPECT_THROW(lien(artisan, retraite), EExceptionCreationImpossible);
    EXPECT_THROW(lien(artisan, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(rel.GetNumeroParProfessionSituation(artisan, activite), artisanActivite);
    EXPECT_EQ(rel.GetNumeroParProfessionSituation(agriculteur, activite), 0u);
    EXPECT_EQ(Vecteur(rel.GetSituationsDeProfession(artisan)), (V{activite, retraite}));
    EXPECT_EQ(Vecteur(rel.GetProfessionsDeSituation(retraite)), (V{agriculteur, artisan}));
    TCardinalDynArray n;
    rel.GetNumerosParNumeroProfession(artisan, n);
    EXPECT_EQ(Vecteur(n), (V{artisanActivite, artisanRetraite}));
    rel.GetNumerosParNumeroSituation(retraite, n);
    EXPECT_EQ(Vecteur(n), (V{agriculteurRetraite, artisanRetraite}));
}

class SuivisStage : public Metiers {
protected:
    SuivisStage() {
        const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
        TypeSujetDeStage sujet;
        sujet.Libelle = QStringLiteral("Mécanique");
        TypeStage s;
        FBase.Xi<TXiStage>().InitialiserArticle(s);
        s.NumeroEleve = eleve;
        s.NumeroEntreprise = Entreprise(QStringLiteral("Garage Brun"));
        s.NumeroSujetDeStage = FBase.Xi<TXiSujetDeStage>().Creer(sujet);
        FStage = FBase.Xi<TXiStage>().Creer(s);
        FAutreStage = FBase.Xi<TXiStage>().Creer(s);
        FVisite = Objet(QStringLiteral("Visite"), 0x00FF00);
    }

    TXiSuiviStage& T() { return FBase.Xi<TXiSuiviStage>(); }
    uint32_t Objet(const QString& ALibelle, TColor ACouleur) {
        TypeObjetDossier o;
        FBase.Xi<TXiObjetDossier>().InitialiserArticle(o);
        o.GenreCategorieDossier = CD_Stage;
        o.Libelle = ALibelle;
        o.Couleur = ACouleur;
        return FBase.Xi<TXiObjetDossier>().Creer(o);
    }
    TypeSuiviStage Nouveau(uint32_t AStage, TDateTime ADate) {
        TypeSuiviStage e;
        T().InitialiserArticle(e);
        e.NumeroStage = AStage;
        e.NumeroObjetDossier = FVisite;
        e.Date = ADate;
        return e;
    }
    uint32_t Evenement(uint32_t AStage, TDateTime ADate) { return T().Creer(Nouveau(AStage, ADate)); }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FStage = 0, FAutreStage = 0, FVisite = 0;
};

TEST_F(SuivisStage, NouvelEvenementPublie) {
    TypeSuiviStage e;
    T().InitialiserArticle(e);
    EXPECT_TRUE(e.PublicationWeb);
    EXPECT_EQ(e.NumeroStage, 0u);
    EXPECT_EQ(e.GenreIndividu, tGI_Administratif);

    TypeSuiviStage cache = Nouveau(FStage, 46000);
    cache.PublicationWeb = false;
    const uint32_t n = T().Creer(cache);
    EXPECT_FALSE(T().GetPublicationWeb(n));
    EXPECT_TRUE(T().GetPublicationWeb(999));
    EXPECT_TRUE(T().GetPublicationWeb(0));
}

TEST_F(SuivisStage, EvenementsParDatePuisNumero) {
    const uint32_t tard = Evenement(FStage, 46010.5);
    const uint32_t tot = Evenement(FStage, 46001);
    Evenement(FAutreStage, 46005);
    const uint32_t memeJour1 = Evenement(FStage, 46005);
    const uint32_t memeJour2 = Evenement(FStage, 46005);
    TCardinalDynArray n;
    T().GetNumerosParNumeroStage(FStage, n);
    EXPECT_EQ(Vecteur(n), (V{tot, memeJour1, memeJour2, tard}));
    T().GetNumerosParNumeroStage(999, n);
    EXPECT_EQ(Vecteur(n), V{});
}

TEST_F(SuivisStage, ReferencesObligatoiresEtFacultatives) {
    struct Cas {
        const char* quoi;
        void (*regler)(TypeSuiviStage&);
    };
    const Cas refuses[] = {
        {"sans stage", [](TypeSuiviStage& e) { e.NumeroStage = 0; }},
        {"sans objet", [](TypeSuiviStage& e) { e.NumeroObjetDossier = 0; }},
        {"lieu inconnu", [](TypeSuiviStage& e) { e.NumeroLieuDossier = 99; }},
        {"lettre inconnue", [](TypeSuiviStage& e) { e.NumeroLettreType = 99; }},
        {"SMS inconnu", [](TypeSuiviStage& e) { e.NumeroSMSType = 99; }},
        {"maître de stage inconnu", [](TypeSuiviStage& e) { e.NumeroMaitreDeStage = 99; }},
    };
    for (const Cas& c : refuses) {
        TypeSuiviStage e = Nouveau(FStage, 46000);
        c.regler(e);
        EXPECT_THROW(T().Creer(e), EExceptionReferencementInvalide) << c.quoi;
    }
    EXPECT_EQ(T().NombreArticles(), 0u);

    TypeLieuDossier l;
    l.GenreLieu = LD_Stage;
    l.Nom = QStringLiteral("Atelier");
    TypeSuiviStage e = Nouveau(FStage, 46000);
    e.NumeroLieuDossier = FBase.Xi<TXiLieuDossier>().Creer(l);
    const uint32_t n = T().Creer(e);
    TCardinalDynArray numeros;
    T().GetNumerosParNumeroLieuDossier(e.NumeroLieuDossier, numeros);
    EXPECT_EQ(Vecteur(numeros), V{n});
    EXPECT_THROW(FBase.Xi<TXiLieuDossier>().Supprimer(e.NumeroLieuDossier),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiObjetDossier>().Supprimer(FVisite), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiStage>().Supprimer(FStage), EExceptionReferencementArticleSurSuppression);
}

TEST_F(SuivisStage, PersonneDeLEtablissementSelonSonGenre) {
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Durand"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Petit"));
    const uint32_t absent = std::max(prof, personnel) + 10;
    const struct {
        TypeGenreIndividu genre;
        uint32_t individu;
        bool accepte;
    } cas[] = {
        {tGI_Professeur, prof, true},     {tGI_Professeur, 0, true},      {tGI_Professeur, absent, false},
        {tGI_Personnel, personnel, true}, {tGI_Personnel, absent, false},
    };
    for (const auto& c : cas) {
        TypeSuiviStage e = Nouveau(FStage, 46000);
        e.GenreIndividu = c.genre;
        e.NumeroIndividu = c.individu;
        if (c.accepte)
            EXPECT_NE(T().Creer(e), 0u) << c.genre << "/" << c.individu;
        else
            EXPECT_THROW(T().Creer(e), EExceptionReferencementInvalide) << c.genre << "/" << c.individu;
    }
}

TEST_F(SuivisStage, CouleurDeLObjet) {
    const uint32_t appel = Objet(QStringLiteral("Appel"), 0x0000FF);
    TypeSuiviStage e = Nouveau(FStage, 46000);
    e.NumeroObjetDossier = appel;
    const uint32_t n = T().Creer(e);
    EXPECT_EQ(T().GetCouleur(n), TColor(0x0000FF));
    EXPECT_EQ(T().GetCouleur(Evenement(FStage, 46001)), TColor(0x00FF00));
    EXPECT_EQ(T().GetCouleur(0), TColor(0xFFFFFF));
    EXPECT_EQ(T().GetCouleur(999), TColor(0xFFFFFF));
    TCardinalDynArray numeros;
    T().GetNumerosParNumeroObjetDossier(appel, numeros);
    EXPECT_EQ(Vecteur(numeros), V{n});
}

} // namespace
} // namespace vsm
