// The head of the establishment's opinions (built-in opinions, their order and
// protection, lookups) and the opinion and comment given to each student for
// a level.

#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_InfosLivretScolaireEleve.h"

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class AvisEtInfosLivretScolaire : public ::testing::Test {
protected:
    TXiAvisChefDEtablissement& Avis() { return FBase.Xi<TXiAvisChefDEtablissement>("AvisChefDEtablissement"); }
    TXiInfosLivretScolaireEleve& Infos() { return FBase.Xi<TXiInfosLivretScolaireEleve>("InfosLivretScolaireEleve"); }

    uint32_t UnAvis(const QString& ALibelle, int32_t AOrdre = 0,
                    TypeOrigineCreationAvisChefDEtablissement AOrigine = OCACDE_NonRempli) {
        TypeAvisChefDEtablissement a;
        Avis().InitialiserArticle(a);
        a.Libelle = ALibelle;
        a.Ordre = AOrdre;
        a.OrigineCreation = AOrigine;
        a.Actif = true;
        return Avis().Creer(a);
    }
    // What the base does once loaded: each built-in opinion found by origin,
    // else by caption, else made; then protected.
    void AvisPredefinis() {
        for (int o = OCACDE_TresFavorable; o <= OCACDE_Defavorable; ++o) {
            const auto origine = TypeOrigineCreationAvisChefDEtablissement(o);
            const QString libelle = LibelleOrigineCreationAvisChefDEtablissement(origine);
            uint32_t n = Avis().GetNumeroParOrigine(origine);
            if (n == 0)
                n = Avis().GetNumeroParLibelle(libelle);
            if (n == 0)
                n = UnAvis(libelle, int32_t(Avis().NombreArticles()) + 1, origine);
            Avis().ProtegerArticle(n);
        }
    }
    // A student, written raw: its own references are not the point here.
    uint32_t Eleve(const char* ANom) {
        TypeEleve e;
        FBase.Xi<TXiEleve>("Eleve").InitialiserArticle(e);
        e.Nom = QString::fromUtf8(ANom);
        e.Ident = FBase.Xi<TXiEleve>("Eleve").ProchainIdent();
        const uint32_t n = FBase.Xi<TXiEleve>("Eleve").AjouterArticle(&e);
        EXPECT_NE(n, 0u);
        return n;
    }
    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>("Niveau").InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>("Niveau").Creer(n);
    }
    uint32_t Info(uint32_t AEleve, uint32_t ANiveau, uint32_t AAvis, const char* ACommentaire = "") {
        TypeInfosLivretScolaireEleve i;
        Infos().InitialiserArticle(i);
        i.NumeroEleve = AEleve;
        i.NumeroNiveau = ANiveau;
        i.NumeroAvisChefDetablissement = AAvis;
        i.Commentaire = QString::fromUtf8(ACommentaire);
        return Infos().Creer(i);
    }

    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST(OrigineCreationAvisChefDEtablissement, Libelles) {
    const std::pair<TypeOrigineCreationAvisChefDEtablissement, const char16_t*> cas[] = {
        {OCACDE_NonRempli, u"Avis non rempli"},
        {OCACDE_TresFavorable, u"Très favorable"},
        {OCACDE_Favorable, u"Favorable"},
        {OCACDE_DoitFaireSesPreuves, u"Doit faire ses preuves à l'examen"},
        {OCACDE_CasSoumisAuJury, u"Cas soumis au jury"},
        {OCACDE_Defavorable, u"Défavorable"},
        {TypeOrigineCreationAvisChefDEtablissement(6), u""},
    };
    for (const auto& [origine, libelle] : cas)
        EXPECT_EQ(LibelleOrigineCreationAvisChefDEtablissement(origine), QString::fromUtf16(libelle));
}

TEST_F(AvisEtInfosLivretScolaire, AvisPredefinisSurUneBaseNeuve) {
    AvisPredefinis();
    ASSERT_EQ(Avis().NombreArticles(), 5u);
    for (int o = OCACDE_TresFavorable; o <= OCACDE_Defavorable; ++o) {
        const uint32_t n = Avis().GetNumeroParOrigine(TypeOrigineCreationAvisChefDEtablissement(o));
        TypeAvisChefDEtablissement a;
        Avis().LireArticle(n, a);
        EXPECT_EQ(a.Ordre, o);
        EXPECT_EQ(a.Libelle, LibelleOrigineCreationAvisChefDEtablissement(a.OrigineCreation));
        EXPECT_TRUE(a.Actif);
    }
    EXPECT_EQ(Avis().GetNumeroParOrigine(OCACDE_NonRempli), 0u);

    // Registering again finds them: nothing is made twice.
    AvisPredefinis();
    EXPECT_EQ(Avis().NombreArticles(), 5u);
}

TEST_F(AvisEtInfosLivretScolaire, AvisPredefiniRetrouveParSonLibelle) {
    // A base where a user had written "favorable" before the opinions were built in.
    const uint32_t ancien = UnAvis(QStringLiteral("favorable"), 9);
    AvisPredefinis();
    EXPECT_EQ(Avis().NombreArticles(), 5u);
    EXPECT_FALSE(Avis().EstModifiable(ancien));
    // It is still not the built-in opinion of its origin.
    EXPECT_EQ(Avis().GetNumeroParOrigine(OCACDE_Favorable), 0u);
}

TEST_F(AvisEtInfosLivretScolaire, ProtectionDesAvisPredefinis) {
    AvisPredefinis();
    const uint32_t favorable = Avis().GetNumeroParLibelle(QStringLiteral("FAVORABLE"));
    ASSERT_NE(favorable, 0u);
    EXPECT_FALSE(Avis().EstModifiable(favorable));
    EXPECT_FALSE(Avis().EstSupprimable(favorable));

    const uint32_t reserve = UnAvis(QStringLiteral("Réservé"), 6);
    EXPECT_TRUE(Avis().EstModifiable(reserve));
    EXPECT_TRUE(Avis().EstSupprimable(reserve));
    TypeAvisChefDEtablissement a;
    Avis().LireArticle(reserve, a);
    a.Libelle = QStringLiteral("Réservé (à revoir)");
    Avis().Modifier(reserve, a);
    Avis().Supprimer(reserve);

    // A number that designates no opinion is left out of the protected set.
    Avis().ProtegerArticle(reserve);
    EXPECT_FALSE(Avis().EstProtege(reserve));
    EXPECT_EQ(UnAvis(QStringLiteral("Réservé"), 6), reserve);
    EXPECT_TRUE(Avis().EstModifiable(reserve));

    Avis().Vider();
    EXPECT_FALSE(Avis().EstProtege(favorable));
}

TEST_F(AvisEtInfosLivretScolaire, IndexDesAvis) {
    UnAvis(QStringLiteral("Favorable"), 1, OCACDE_Favorable);
    // The text is unique, case aside; so is the built-in opinion of an origin.
    EXPECT_THROW(UnAvis(QStringLiteral("FAVORABLE")), EExceptionCreationImpossible);
    EXPECT_THROW(UnAvis(QStringLiteral("Plutôt favorable"), 2, OCACDE_Favorable), EExceptionCreationImpossible);
    // The user's opinions are never found by origin.
    UnAvis(QStringLiteral("A"));
    UnAvis(QStringLiteral("B"));
    EXPECT_EQ(Avis().GetNumeroParOrigine(OCACDE_NonRempli), 0u);
    EXPECT_EQ(Avis().GetNumeroParLibelle(QStringLiteral("C")), 0u);
    EXPECT_TRUE(Avis().GetLibelle(99).isEmpty());
}

TEST_F(AvisEtInfosLivretScolaire, InfosDesEleves) {
    AvisPredefinis();
    const uint32_t favorable = Avis().GetNumeroParOrigine(OCACDE_Favorable);
    const uint32_t jury = Avis().GetNumeroParOrigine(OCACDE_CasSoumisAuJury);
    const uint32_t troisieme = Niveau("3E"), seconde = Niveau("2NDE");
    const uint32_t alice = Eleve("Alice"), bruno = Eleve("Bruno"), chloe = Eleve("Chloé");

    const uint32_t i1 = Info(chloe, troisieme, favorable);
    const uint32_t i2 = Info(alice, troisieme, jury);
    const uint32_t i3 = Info(alice, seconde, favorable, "Sérieuse");
    const uint32_t i4 = Info(bruno, troisieme, 0);
    const uint32_t i5 = Info(bruno, seconde, favorable);

    EXPECT_EQ(Infos().GetNumeroInfos(alice, seconde), i3);
    EXPECT_EQ(Infos().GetNumeroInfos(chloe, seconde), 0u);
    EXPECT_EQ(Vecteur(Infos().GetNumerosInfosDeEleve(alice)), (std::vector<uint32_t>{i2, i3}));
    EXPECT_EQ(Vecteur(Infos().GetNumerosInfosAvecAvis(favorable)), (std::vector<uint32_t>{i1, i3, i5}));
    EXPECT_EQ(Vecteur(Infos().GetNumerosInfosDeNiveauAvecAvis(seconde, favorable)), (std::vector<uint32_t>{i3, i5}));
    EXPECT_EQ(Vecteur(Infos().GetNumerosInfosDeNiveauAvecAvis(troisieme, 0)), (std::vector<uint32_t>{i4}));
    EXPECT_EQ(Vecteur(Infos().GetElevesDeNiveauAvecAvis(seconde, favorable)), (std::vector<uint32_t>{alice, bruno}));
    EXPECT_TRUE(Infos().GetElevesDeNiveauAvecAvis(seconde, jury).empty());

    // One record per student and level; the student and the level are required.
    EXPECT_THROW(Info(alice, troisieme, 0), EExceptionCreationImpossible);
    EXPECT_THROW(Info(0, seconde, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Info(chloe, 0, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Info(chloe, seconde, jury + 10), EExceptionReferencementInvalide);
    // An opinion given to a student cannot be deleted.
    EXPECT_THROW(Avis().Supprimer(jury), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
