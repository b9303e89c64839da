// The reference lists of the follow-up files: lookups, defaults and the locked
// predefined motives.

#include "model/tables/TableAmb_ActeurDossier.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "model/tables/TableAmb_ObjetDossier.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class Dossiers : public ::testing::Test {
protected:
    TXiObjetDossier& Objets() { return FBase.Xi<TXiObjetDossier>("ObjetDossier"); }
    TXiLieuDossier& Lieux() { return FBase.Xi<TXiLieuDossier>("LieuDossier"); }
    TXiActeurDossier& Acteurs() { return FBase.Xi<TXiActeurDossier>("ActeurDossier"); }

    uint32_t Objet(TypeGenreCategorieDossier ACategorie, const QString& ALibelle,
                   TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur) {
        TypeObjetDossier o;
        Objets().InitialiserArticle(o);
        o.GenreCategorieDossier = ACategorie;
        o.Libelle = ALibelle;
        o.OrigineCreation = AOrigine;
        return Objets().Creer(o);
    }
    uint32_t Lieu(TypeGenreLieuDossier AGenre, const QString& ANom) {
        TypeLieuDossier l;
        l.GenreLieu = AGenre;
        l.Nom = ANom;
        return Lieux().Creer(l);
    }

    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST_F(Dossiers, MotifParCategorieEtLibelle) {
    const uint32_t insulte = Objet(CD_Comportement, QStringLiteral("Insulte à un élève"));
    const uint32_t autre = Objet(CD_Social, QStringLiteral("Insulte a un eleve"));
    struct Cas {
        TypeGenreCategorieDossier categorie;
        const char* libelle;
        bool tolerant;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {CD_Comportement, "Insulte à un élève", false, insulte},
        {CD_Comportement, "INSULTE A UN ELEVE", false, 0},
        {CD_Comportement, "INSULTE A UN ELEVE", true, insulte},
        {CD_Social, "INSULTE À UN ÉLÈVE", true, autre},
        {CD_Sante, "Insulte a un eleve", true, 0},       // same label, other category
        {CD_Absenteisme, "Insulte a un eleve", true, 0}, // the next entry belongs to another category
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Objets().GetNumeroParCategorieEtLibelle(c.categorie, QString::fromUtf8(c.libelle), c.tolerant),
                  c.attendu)
            << c.libelle << " " << int(c.categorie) << " " << c.tolerant;
}

TEST_F(Dossiers, MotifsPredefinisVerrouilles) {
    const uint32_t famille =
        Objet(CD_Absenteisme, QStringLiteral("Signalement"), OCOD_Pre_Absenteisme_SignalementALaFamille);
    const uint32_t exemple = Objet(CD_Comportement, QStringLiteral("Insulte"), OCOD_Expl_Comportement_Insulte);
    const uint32_t courrier = Objet(CD_Stage, QStringLiteral("Courrier"), OCOD_Pre_Stage_EnvoieCourrier);
    EXPECT_FALSE(Objets().EstModifiable(famille));
    EXPECT_FALSE(Objets().EstSupprimable(courrier));
    EXPECT_TRUE(Objets().EstModifiable(exemple));
    EXPECT_TRUE(Objets().EstSupprimable(exemple));
    EXPECT_THROW(Objets().EstModifiable(99), EExceptionArticleInexistant);
    // At most one motive per origin.
    EXPECT_THROW(Objet(CD_Stage, QStringLiteral("Autre courrier"), OCOD_Pre_Stage_EnvoieCourrier),
                 EExceptionCreationImpossible);

    Objets().NumeroObjetEnvoiCourrier = courrier;
    Objets().Vider();
    EXPECT_EQ(Objets().NumeroObjetEnvoiCourrier, 0u);
}

TEST_F(Dossiers, ValeursDUnMotif) {
    TypeObjetDossier nouveau;
    Objets().InitialiserArticle(nouveau);
    EXPECT_EQ(nouveau.Couleur, clWhite);
    EXPECT_EQ(nouveau.OrigineCreation, OCOD_Utilisateur);

    TypeObjetDossier o = nouveau;
    o.Libelle = QStringLiteral("Bagarre");
    o.Couleur = 0x0000FF;
    o.DossierObligatoire = true;
    const uint32_t n = Objets().Creer(o);
    EXPECT_EQ(Objets().GetCouleur(n), 0x0000FF);
    EXPECT_EQ(Objets().GetCouleur(n + 1), clWhite);
    EXPECT_TRUE(Objets().EstDossierObligatoire(n));
    EXPECT_FALSE(Objets().EstDossierObligatoire(n + 1));
    QString libelle;
    Objets().GetLibelle(n, true, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Bagarre"));
    Objets().GetLibelle(n + 1, true, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Motif non encore connu"));
    Objets().GetLibelle(n + 1, false, libelle);
    EXPECT_EQ(libelle, QString());
}

TEST_F(Dossiers, LieuxParGenre) {
    const uint32_t gymnase = Lieu(LD_VieScolaire, QStringLiteral("Gymnase"));
    const uint32_t cour = Lieu(LD_VieScolaire, QStringLiteral("Cour"));
    const uint32_t entreprise = Lieu(LD_Stage, QStringLiteral("Gymnase"));
    EXPECT_THROW(Lieu(LD_Stage, QStringLiteral("GYMNASE")), EExceptionCreationImpossible);
    TCardinalDynArray numeros;
    Lieux().GetNumerosParGenreLieu(LD_VieScolaire, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{cour, gymnase}));
    EXPECT_EQ(Lieux().GetNumeroParGenreEtNom(LD_Stage, QStringLiteral("gymnase")), entreprise);
    EXPECT_EQ(Lieux().GetNumeroParGenreEtNom(LD_Stage, QStringLiteral("Cour")), 0u);
    QString nom;
    Lieux().GetNom(cour, nom);
    EXPECT_EQ(nom, QStringLiteral("Cour"));
    Lieux().GetNom(99, nom);
    EXPECT_EQ(nom, QString());
}

TEST_F(Dossiers, ActeursParNom) {
    TypeActeurDossier a;
    a.Nom = QStringLiteral("Un professeur");
    a.OrigineCreation = OCAD_Expl_UnProfesseur;
    const uint32_t prof = Acteurs().Creer(a);
    a.Nom = QStringLiteral("L'élève");
    a.OrigineCreation = OCAD_Expl_LEleve;
    const uint32_t eleve = Acteurs().Creer(a);
    EXPECT_EQ(Acteurs().GetNumeroParNom(QStringLiteral("un PROFESSEUR")), prof);
    EXPECT_EQ(Acteurs().GetNumeroParNom(QStringLiteral("Personne")), 0u);
    TCardinalDynArray numeros;
    Acteurs().GetNumerosTriesParNom(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{eleve, prof}));
}

} // namespace
} // namespace vsm
