// Subjects and subject groups: the default subject the subjects table keeps,
// the built-in groups, colours, lookups by label and code, and extraction.

#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class Matieres : public ::testing::Test {
protected:
    // The forecast settings are not part of the base yet.
    Matieres()
        : FBase(TablesAmb(), {{"TParametresPrevisionnel", &FPrevisionnel}}), M(FBase.Xi<TXiMatiere>("Matiere")),
          G(FBase.Xi<TXiMetaMatiere>("MetaMatiere")) {}

    uint32_t Groupe(const QString& ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur,
                    TColor ACouleur = CouleurMetaMatiereParDefaut) {
        TypeMetaMatiere g;
        G.InitialiserArticle(g);
        g.Libelle = ALibelle;
        g.OrigineCreation = AOrigine;
        g.CouleurMeta = ACouleur;
        return G.Creer(g);
    }
    uint32_t Matiere(const QString& ALibelle, const QString& ACode = QString(), uint32_t AGroupe = 0) {
        TypeMatiere m;
        M.InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        m.NumeroMetaMatiere = AGroupe;
        return M.Creer(m);
    }
    // The default subject, as the base finds or makes it when it is loaded.
    uint32_t MatiereParDefaut() {
        const uint32_t n = Matiere(QString());
        M.SetNumeroMatiereParDefaut(n);
        return n;
    }
    std::vector<uint32_t> Tries(bool AExtraitesSeulement) {
        TCardinalDynArray n;
        M.GetNumerosTries(AExtraitesSeulement, n);
        return Vecteur(n);
    }

    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    TXiMatiere& M;
    TXiMetaMatiere& G;
};

TEST_F(Matieres, NouveauxArticles) {
    TypeMatiere m;
    m.NumeroMetaMatiere = 4;
    m.EstExtraite = true;
    M.InitialiserArticle(m);
    EXPECT_EQ(m.CouleurMatiere, 0xC0C0C0);
    EXPECT_EQ(m.NumeroMetaMatiere, 0u);
    EXPECT_EQ(m.EffectifParGroupe, 15u); // the forecast settings' default
    EXPECT_FALSE(m.EstExtraite);
    EXPECT_TRUE(TXiMatiere::EstArticleParDefaut(m));

    TypeMetaMatiere g;
    G.InitialiserArticle(g);
    EXPECT_EQ(g.OrigineCreation, OCMM_Utilisateur);
    EXPECT_EQ(g.CouleurMeta, 0x0000FFFF);
    EXPECT_EQ(g.Ordre, 0xFFFFFFFFu);
    EXPECT_TRUE(g.EstAffichee);
}

TEST_F(Matieres, MatiereParDefautGardeeHorsDesComptes) {
    const uint32_t defaut = MatiereParDefaut();
    EXPECT_EQ(M.NombreMatieres(), 0u);
    EXPECT_TRUE(Tries(false).empty());
    EXPECT_FALSE(M.EstModifiable(defaut));
    EXPECT_FALSE(M.EstSupprimable(defaut));
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    EXPECT_TRUE(M.EstModifiable(maths));
    EXPECT_EQ(M.NombreMatieres(), 1u);
    // A second subject without label nor code breaks the unique index.
    EXPECT_THROW(Matiere(QString()), EExceptionCreationImpossible);

    // The kept number follows a cancelled transaction and Vider.
    M.DebuterTransaction();
    M.SetNumeroMatiereParDefaut(maths);
    M.Annuler();
    EXPECT_EQ(M.GetNumeroMatiereParDefaut(), defaut);
    M.Vider();
    EXPECT_EQ(M.GetNumeroMatiereParDefaut(), 0u);
}

TEST_F(Matieres, Couleurs) {
    const uint32_t rouge = Groupe(QStringLiteral("Sciences"), OCMM_Utilisateur, 0x0000FF);
    const uint32_t dansGroupe = Matiere(QStringLiteral("SVT"), QString(), rouge);
    TypeMatiere m;
    M.InitialiserArticle(m);
    m.Libelle = QStringLiteral("Seule");
    m.CouleurMatiere = 0x123456;
    const uint32_t seule = M.Creer(m);

    EXPECT_EQ(M.GetCouleur(dansGroupe), 0x0000FF);
    EXPECT_EQ(M.GetCouleur(seule), 0x123456);
    EXPECT_EQ(M.GetCouleur(0), 0xC0C0C0);
    EXPECT_EQ(G.GetCouleur(99), 0x0000FFFF);
    // A group number that names no group (written past the checks) gives the colour of a missing group.
    M.LireArticle(seule, m);
    m.NumeroMetaMatiere = 99;
    ASSERT_TRUE(M.ModifierArticle(seule, &m));
    EXPECT_EQ(M.GetCouleur(seule), 0x0000FFFF);

    // A group that is still named cannot go; a missing group cannot be named.
    EXPECT_THROW(G.Supprimer(rouge), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Matiere(QStringLiteral("Autre"), QString(), rouge + 1), EExceptionReferencementInvalide);
}

TEST_F(Matieres, ChercherParLibelleRetombeSurLeLibelleSeulSansCode) {
    Matiere(QStringLiteral("Français"));
    const uint32_t ang = Matiere(QStringLiteral("anglais"), QStringLiteral("ANG"));
    EXPECT_EQ(M.ChercherParLibelle(QStringLiteral("Anglais"), QString()), ang);
    EXPECT_EQ(M.ChercherParLibelle(QStringLiteral("Anglais"), QStringLiteral("ang")), ang);
    // A code never falls back to the label alone.
    EXPECT_EQ(M.ChercherParLibelle(QStringLiteral("Anglais"), QStringLiteral("AGL")), 0u);
    // Two subjects of that label: ambiguous.
    Matiere(QStringLiteral("ANGLAIS"), QStringLiteral("ANG2"));
    EXPECT_EQ(M.ChercherParLibelle(QStringLiteral("Anglais"), QString()), 0u);
}

TEST_F(Matieres, ChercherParLibelleEtCodeTolerant) {
    const uint32_t francais = Matiere(QStringLiteral("Français"));
    const uint32_t histoire = Matiere(QStringLiteral("Histoire"), QStringLiteral("HG é"));
    Matiere(QStringLiteral("Histoire"), QStringLiteral("HG Z"));
    const struct {
        const char* libelle;
        const char* code;
        bool toleree;
        uint32_t attendu;
    } cas[] = {
        {"Francais", "", true, francais},     {"Francais", "", false, 0},  {"FRANÇAIS", "", false, francais},
        {"histoire", "hg e", true, histoire}, {"Histoire", "HG", true, 0}, {"Franc", "", true, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(M.ChercherParLibelleEtCode(QString::fromUtf8(c.libelle), QString::fromUtf8(c.code), c.toleree),
                  c.attendu)
            << c.libelle << "/" << c.code << " " << c.toleree;
}

TEST_F(Matieres, VieScolaire) {
    EXPECT_EQ(M.GetNumeroVieScolaire(), 0u);
    Matiere(QStringLiteral("Anglais"));
    Matiere(QStringLiteral(" Vie scolaire")); // sorts before the key: not found
    Matiere(QStringLiteral("Vie"));
    const uint32_t vs = Matiere(QStringLiteral("VIE SCOLAIRE "), QStringLiteral("VS"));
    Matiere(QStringLiteral("Zoologie"));
    EXPECT_EQ(M.GetNumeroVieScolaire(), vs);
}

TEST_F(Matieres, ListesEtLibelles) {
    MatiereParDefaut();
    std::vector<uint32_t> n;
    for (const char* l : {"Maths", "Anglais", "Dessin", "Chimie", "Biologie"})
        n.push_back(Matiere(QString::fromUtf8(l), QStringLiteral("C")));
    EXPECT_EQ(Tries(false), (std::vector<uint32_t>{n[1], n[4], n[3], n[2], n[0]}));

    QString texte;
    M.GetLibelles(n, 4, QStringLiteral(", "), texte);
    EXPECT_EQ(texte, QStringLiteral("..."));
    M.GetLibelles(n, 0, QStringLiteral(", "), texte);
    EXPECT_EQ(texte, QStringLiteral("Maths, Anglais, Dessin, Chimie, Biologie"));
    M.GetLibelles(std::span<const uint32_t>(n.data(), 2), 2, QStringLiteral("/"), texte);
    EXPECT_EQ(texte, QStringLiteral("Maths/Anglais"));

    M.GetCodeEtLibelle(n[0], true, texte);
    EXPECT_EQ(texte, QStringLiteral("C - Maths"));
    M.GetCodeEtLibelle(n[0], false, texte);
    EXPECT_EQ(texte, QStringLiteral("Maths"));
    M.GetCodeEtLibelle(99, true, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(Matieres, Extraction) {
    const uint32_t defaut = MatiereParDefaut();
    std::vector<uint32_t> n;
    for (const char* l : {"A", "B", "C", "D", "E"})
        n.push_back(Matiere(QString::fromUtf8(l)));

    EXPECT_TRUE(M.SetEstExtraite(n[0], true));
    EXPECT_FALSE(M.SetEstExtraite(n[0], true)); // already so: nothing written
    EXPECT_FALSE(M.SetEstExtraite(99, true));

    const uint32_t liste[] = {n[2], n[4]};
    EXPECT_TRUE(M.SetEstExtraiteListe(liste, true));
    EXPECT_EQ(Tries(true), (std::vector<uint32_t>{n[2], n[4]}));
    // The same call again clears and sets again.
    EXPECT_TRUE(M.SetEstExtraiteListe(liste, true));
    EXPECT_EQ(M.NombreMatieresExtraites(), 2u);

    EXPECT_TRUE(M.SetEstExtraiteListe(std::span<const uint32_t>(liste, 1), false));
    EXPECT_EQ(Tries(true), (std::vector<uint32_t>{n[4]}));

    // Every subject but the default one.
    EXPECT_TRUE(M.SetEstExtraiteToutes(true));
    EXPECT_EQ(M.NombreMatieresExtraites(), 5u);
    EXPECT_FALSE(M.EstExtraite(defaut));
    EXPECT_FALSE(M.SetEstExtraiteToutes(true));
}

// --- Subject groups

TEST_F(Matieres, GroupesPredefinis) {
    const uint32_t eps = Groupe(QStringLiteral("EPS"), OCMM_Pre_EPS);
    const uint32_t latin = Groupe(QStringLiteral("LATIN"), OCMM_Pre_Latin);
    const uint32_t lv2 = Groupe(QStringLiteral("LV2"), OCMM_Pre_LV2);
    const uint32_t a2 = Groupe(QStringLiteral("A2"), OCMM_Pre_NiveauA2EnLangueEtrangere);
    const uint32_t lv3 = Groupe(QStringLiteral("lv3"));
    const uint32_t atelier = Groupe(QStringLiteral("Atelier"));
    EXPECT_THROW(Groupe(QStringLiteral("Sport"), OCMM_Pre_EPS), EExceptionCreationImpossible);
    EXPECT_THROW(Groupe(QStringLiteral("eps")), EExceptionCreationImpossible);
    EXPECT_EQ(G.IndexOrigineCreation()->Nombre(), 4u);

    EXPECT_EQ(G.GetNumeroEPS(), eps);
    EXPECT_EQ(G.GetNumeroLatin(), latin);
    EXPECT_EQ(G.GetNumeroGrec(), 0u);
    EXPECT_EQ(G.GetNumeroParOrigineCreation(OCMM_Utilisateur), 0u);
    EXPECT_TRUE(G.EstEPS(eps));
    EXPECT_FALSE(G.EstEPS(0)); // 0 is EPS only while there is no EPS group

    const struct {
        uint32_t numero;
        bool modifiable, optionFacultative, langueVivantePredefinie, langueVivante;
    } cas[] = {
        {eps, false, false, false, false}, {latin, false, true, false, false}, {lv2, false, false, true, true},
        {a2, false, false, true, false},   {lv3, true, false, false, true},    {atelier, true, false, false, false},
        {99, false, false, false, false},  {0, false, false, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(G.EstModifiable(c.numero), c.modifiable) << c.numero;
        EXPECT_EQ(G.EstSupprimable(c.numero), c.modifiable) << c.numero;
        EXPECT_EQ(G.EstOptionFacultative(c.numero), c.optionFacultative) << c.numero;
        EXPECT_EQ(G.EstLangueVivantePredefinie(c.numero), c.langueVivantePredefinie) << c.numero;
        EXPECT_EQ(G.EstLangueVivante(c.numero), c.langueVivante) << c.numero;
    }

    // A subject is of the LV2 group through its group's label.
    const uint32_t allemand = Matiere(QStringLiteral("Allemand"), QString(), lv2);
    EXPECT_TRUE(M.EstLV2(allemand));
    EXPECT_FALSE(M.EstLV1(allemand));
    QString libelle;
    M.GetLibelleMetaMatiere(allemand, libelle);
    EXPECT_EQ(libelle, QStringLiteral("LV2"));
    M.GetLibelleMetaMatiere(Matiere(QStringLiteral("Seule")), libelle);
    EXPECT_TRUE(libelle.isEmpty());
}

TEST_F(Matieres, LibellesDesGroupesPredefinis) {
    EXPECT_EQ(TXiMetaMatiere::GetLibelleOrigine(OCMM_Pre_Francais), QStringLiteral("FRANÇAIS"));
    EXPECT_EQ(TXiMetaMatiere::GetLibelleLongOrigine(OCMM_Pre_LV1), QStringLiteral("PREMIÈRE LANGUE VIVANTE"));
    EXPECT_EQ(TXiMetaMatiere::GetLibelleOrigine(OCMM_Pre_SectTechnAgricTert),
              QStringLiteral("TECHNO. SCIENCES. DEC. VIE PRO."));
    EXPECT_EQ(TXiMetaMatiere::GetLibelleLongOrigine(OCMM_Pre_NiveauA2EnLangueEtrangere),
              QStringLiteral("LANGUES VIVANTES"));
    EXPECT_EQ(TXiMetaMatiere::GetLibelleOrigine(OCMM_Pre_HistoireDesArts), QStringLiteral("HISTOIRE DES ARTS"));
    EXPECT_TRUE(TXiMetaMatiere::GetLibelleOrigine(OCMM_Utilisateur).isEmpty());
    EXPECT_TRUE(TXiMetaMatiere::GetLibelleLongOrigine(TypeOrigineCreationMetaMatiere(31)).isEmpty());

    const uint32_t exact = Groupe(QStringLiteral("HISTOIRE DES ARTS"));
    EXPECT_TRUE(G.EstHistoireDesArts(exact));
    // The same words in lower case are not that label.
    TypeMetaMatiere g;
    G.LireArticle(exact, g);
    g.Libelle = QStringLiteral("histoire des arts");
    G.Modifier(exact, g);
    EXPECT_FALSE(G.EstHistoireDesArts(exact));
    const uint32_t predefini = Groupe(QStringLiteral("Arts"), OCMM_Pre_HistoireDesArts);
    EXPECT_TRUE(G.EstHistoireDesArts(predefini));
}

TEST_F(Matieres, GroupesParLibelleEtPilier) {
    auto& piliers = FBase.Xi<TXiPilierDeCompetence>("PilierDeCompetence");
    TypePilierDeCompetence p;
    p.Code = QStringLiteral("P1");
    p.Ordre = 1;
    const uint32_t pilier = piliers.Creer(p);

    TypeMetaMatiere g;
    G.InitialiserArticle(g);
    g.Libelle = QStringLiteral("Éducation");
    g.NumeroPilierDeCompetence = pilier;
    const uint32_t education = G.Creer(g);
    EXPECT_EQ(G.GetNumeroPilierDeCompetence(education), pilier);
    EXPECT_EQ(G.GetNumeroPilierDeCompetence(0), 0u);
    TCardinalDynArray numeros;
    G.GetNumerosParNumeroPilierDeCompetence(pilier, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{education}));
    EXPECT_THROW(piliers.Supprimer(pilier), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(G.GetNumeroParLibelle(QStringLiteral("ÉDUCATION")), education);
    EXPECT_EQ(G.ChercherParLibelle(QStringLiteral("education"), false), 0u);
    EXPECT_EQ(G.ChercherParLibelle(QStringLiteral("education"), true), education);
}

} // namespace
} // namespace vsm
