// The stored forms of the places of follow-up files, the media, the mentions
// and the kinship links: the layouts of each file, the built-in articles
// recognised in older files and supplied to a base, the 32-bit fields of the
// places.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_LieuDossier.h"
#include "model/stored/NetTableAmb_Media.h"
#include "model/stored/NetTableAmb_Mention.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "model/tables/TableAmb_Media.h"
#include "model/tables/TableAmb_Mention.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace vsm {
namespace {

using essai::V;

class NetListesVieScolaire : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiLieuDossier& Lieux() { return FBase.Xi<TXiLieuDossier>(); }
    TXiMedia& Medias() { return FBase.Xi<TXiMedia>(); }
    TXiMention& Mentions() { return FBase.Xi<TXiMention>(); }
};

TEST_F(NetListesVieScolaire, TheLayoutsOfEachFile) {
    enum TDisposition { Aucune, Courante, Ancienne };
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        TDisposition Lieu, Media, Mention, Lien;
    };
    // Neighbouring cases differ within the first three numbers.
    const Cas cas[] = {
        {POV_KORVANE, {9, 9}, Ancienne, Ancienne, Aucune, Aucune},
        {POV_KORVANE, {11}, Ancienne, Ancienne, Ancienne, Ancienne},
        {POV_KORVANE, {12, 0, 0, 0}, Courante, Ancienne, Ancienne, Ancienne},
        {POV_KORVANE, {20}, Courante, Courante, Courante, Courante},
        {POV_TEV, {13}, Aucune, Aucune, Aucune, Aucune},
        {POV_TEV, {16, 0, 0, 0}, Courante, Aucune, Aucune, Ancienne},
        {POV_TEV, {20, 1}, Courante, Courante, Courante, Courante},
        {POV_AMBERON, {19, 9}, Aucune, Aucune, Aucune, Aucune},
        {POV_AMBERON, {20, 0, 0, 0}, Courante, Courante, Courante, Courante},
    };
    auto disposition = [](TNetXi* ANet, bool ACourante) { return !ANet ? Aucune : ACourante ? Courante : Ancienne; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "produit " << int(c.Produit) << ", version " << int(c.Version[0]));
        Instancier(c.Produit, V(c.Version));
        TNetXi* n = Net(u"LIEUDOSSIER");
        EXPECT_EQ(disposition(n, dynamic_cast<TNetLieuDossier*>(n)), c.Lieu);
        if (c.Lieu == Ancienne) {
            EXPECT_NE(dynamic_cast<TNetLieuDossierKORAvant12_0_0*>(n), nullptr);
        }
        n = Net(u"MEDIA");
        EXPECT_EQ(disposition(n, dynamic_cast<TNetMedia*>(n)), c.Media);
        if (c.Media == Ancienne) {
            EXPECT_NE(dynamic_cast<TNetMediaKORAvantAmberon*>(n), nullptr);
        }
        n = Net(u"MENTION");
        EXPECT_EQ(disposition(n, dynamic_cast<TNetMention*>(n)), c.Mention);
        if (c.Mention == Ancienne) {
            EXPECT_NE(dynamic_cast<TNetMentionKORAvantAmberon*>(n), nullptr);
        }
        n = Net(u"LIENPARENTE");
        EXPECT_EQ(disposition(n, dynamic_cast<TNetLienParente*>(n)), c.Lien);
        if (c.Lien == Ancienne) {
            EXPECT_NE(dynamic_cast<TNetLienParenteAmbAvant2000*>(n), nullptr);
        }
    }
}

TEST_F(NetListesVieScolaire, TheFixedOlderLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    auto* lieux = Net<TNetLieuDossierKORAvant12_0_0>(u"LIEUDOSSIER");
    auto* medias = Net<TNetMediaKORAvantAmberon>(u"MEDIA");
    auto* mentions = Net<TNetMentionKORAvantAmberon>(u"MENTION");
    auto* liens = Net<TNetLienParenteAmbAvant2000>(u"LIENPARENTE");
    ASSERT_TRUE(lieux && medias && mentions && liens);
    EXPECT_EQ(essai::TailleEnregistrementNet(*lieux, TypeNetLieuDossierKORAvant12_0_0()), 87);
    EXPECT_EQ(essai::TailleEnregistrementNet(*medias, TypeNetMediaKORAvantAmberon()), 69);
    EXPECT_EQ(essai::TailleEnregistrementNet(*mentions, TypeNetMentionKORAvantAmberon()), 306);
    EXPECT_EQ(essai::TailleEnregistrementNet(*liens, TypeNetLienParenteAmbAvant2000()), 112);
}

TEST_F(NetListesVieScolaire, OlderGradesFilesKnowTheBuiltInPlacesByTheirNameWithinTheirKind) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetLieuDossierKORAvant12_0_0>(u"LIEUDOSSIER");
    ASSERT_NE(net, nullptr);
    struct Cas {
        TypeGenreLieuDossier Genre;
        const char16_t* Nom;
        TypeOrigineCreationLieuDossier Origine;
    };
    const Cas cas[] = {{LD_Stage, u"L'entreprise", OCLD_Expl_Stage_Entreprise},
                       {LD_Stage, u"en entreprise", OCLD_Expl_Stage_Entreprise},
                       {LD_VieScolaire, u"L'entreprise", OCLD_Utilisateur},
                       {LD_VieScolaire, u"  Gymnase ", OCLD_Expl_VieScolaire_Gymnase},
                       {LD_Stage, u"Au lycée", OCLD_Expl_Stage_Lycee},
                       {LD_Stage, u"Maison", OCLD_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetLieuDossierKORAvant12_0_0 s;
        s.Ident = 2;
        s.GenreLieu = c.Genre;
        s.Nom = QString::fromUtf16(c.Nom);
        TypeLieuDossier lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Nom).toStdString();
        EXPECT_EQ(lu.GenreLieu, c.Genre);
        EXPECT_EQ(lu.Nom, QString::fromUtf16(c.Nom));
    }
}

TEST_F(NetListesVieScolaire, ThePlacesOriginAndKindAreStoredOn32Bits) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetLieuDossier>(u"LIEUDOSSIER");
    ASSERT_NE(net, nullptr);
    TypeLieuDossier lieu;
    lieu.OrigineCreation = OCLD_Expl_Stage_Entreprise;
    lieu.GenreLieu = LD_Stage;
    lieu.Nom = QStringLiteral("En entreprise");
    TypeNetLieuDossier s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(lieu, s, e, 0, GenreConversionModification);
    const unsigned char neuf[4] = {9, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&s.OrigineCreation, neuf, 4), 0);
    EXPECT_EQ(s.GenreLieu, 0u);

    struct Cas {
        uint32_t Origine, Genre;
        TypeOrigineCreationLieuDossier OrigineLue;
        TypeGenreLieuDossier GenreLu;
        bool Erreur;
    };
    const Cas cas[] = {{9, 1, OCLD_Expl_Stage_Entreprise, LD_VieScolaire, false},
                       {0x109, 0, OCLD_Utilisateur, LD_Stage, false},
                       {3, 0x101, OCLD_Expl_VieScolaire_SalleClasse, LD_Stage, true}};
    for (const Cas& c : cas) {
        s.OrigineCreation = c.Origine;
        s.GenreLieu = c.Genre;
        TypeLieuDossier lu;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.OrigineLue) << c.Origine;
        EXPECT_EQ(lu.GenreLieu, c.GenreLu) << c.Genre;
        EXPECT_EQ(Messages(e), c.Erreur ? QStringList{QStringLiteral("Valeur hors limites")} : QStringList{});
    }
}

TEST_F(NetListesVieScolaire, AnEmptyTableOfPlacesReceivesTheNineBuiltInPlaces) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxLieuDossier>(&FBase));
    TypeLieuDossier l;
    Lieux().InitialiserArticle(l);
    l.GenreLieu = LD_VieScolaire;
    l.Nom = QStringLiteral("Gymnase");
    const uint32_t gymnase = Lieux().Creer(l);

    gestionnaire->CreerArticlesInitiaux(1);
    EXPECT_EQ(Lieux().NombreArticles(), 1u);

    // Counted before the user's place: it is taken over, not repeated.
    gestionnaire->CreerArticlesInitiaux(0);
    ASSERT_EQ(Lieux().NombreArticles(), 9u);
    EXPECT_EQ(Lieux().Contenu(gymnase)->OrigineCreation, OCLD_Expl_VieScolaire_Gymnase);
    struct Attendu {
        TypeOrigineCreationLieuDossier Origine;
        TypeGenreLieuDossier Genre;
        const char16_t* Nom;
    };
    const Attendu attendus[] = {{OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, u"L'établissement"},
                                {OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, u"Maison"},
                                {OCLD_Expl_Stage_College, LD_Stage, u"Au collège"},
                                {OCLD_Expl_Stage_Entreprise, LD_Stage, u"En entreprise"}};
    for (const Attendu& a : attendus) {
        TypeLieuDossier cle;
        cle.OrigineCreation = a.Origine;
        const uint32_t n = Lieux().IndexOrigineCreation()->ChercherPremier(cle);
        ASSERT_NE(n, 0u) << QString::fromUtf16(a.Nom).toStdString();
        EXPECT_EQ(Lieux().Contenu(n)->Nom, QString::fromUtf16(a.Nom));
        EXPECT_EQ(Lieux().Contenu(n)->GenreLieu, a.Genre);
    }
    gestionnaire->CreerArticlesInitiaux(0);
    EXPECT_EQ(Lieux().NombreArticles(), 9u);
}

TEST_F(NetListesVieScolaire, ANewBaseHoldsEachBuiltInMediumBothWays) {
    TypeMedia m;
    Medias().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Fax");
    m.Code = QStringLiteral("F");
    m.Envoi = true;
    const uint32_t fax = Medias().Creer(m);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxMedia>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Medias().NombreArticles(), 1u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Medias().NombreArticles(), 12u);
    // The user's medium is left as it is.
    EXPECT_EQ(Medias().Contenu(fax)->OrigineCreation, OCM_Utilisateur);
    EXPECT_EQ(Medias().Contenu(fax)->Code, QStringLiteral("F"));
    EXPECT_EQ(Medias().GetNumeroPredefini(OCM_Pre_Fax, true), 0u);
    struct Attendu {
        TypeOrigineCreationMedia Origine;
        const char16_t* Libelle;
        const char16_t* Code;
    };
    const Attendu attendus[] = {{OCM_Pre_Telephone, u"Téléphone", u"Tél"},
                                {OCM_Pre_Lettre, u"Courrier", u"Cou"},
                                {OCM_Pre_Mail, u"E-mail", u"Mail"},
                                {OCM_Pre_Entretien, u"Entretien", u"Entr"},
                                {OCM_Pre_SMS, u"SMS", u"SMS"}};
    for (const Attendu& a : attendus)
        for (const bool envoi : {true, false}) {
            const uint32_t n = Medias().GetNumeroPredefini(a.Origine, envoi);
            ASSERT_NE(n, 0u) << QString::fromUtf16(a.Libelle).toStdString() << envoi;
            EXPECT_EQ(Medias().Contenu(n)->Libelle, QString::fromUtf16(a.Libelle));
            EXPECT_EQ(Medias().Contenu(n)->Code, QString::fromUtf16(a.Code));
        }
    EXPECT_NE(Medias().GetNumeroPredefini(OCM_Pre_Fax, false), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Medias().NombreArticles(), 12u);
}

TEST_F(NetListesVieScolaire, OlderGradesFilesKnowTheBuiltInMediaAndMentionsByTheirLabel) {
    Instancier(POV_KORVANE, V({19}));
    auto* medias = Net<TNetMediaKORAvantAmberon>(u"MEDIA");
    auto* mentions = Net<TNetMentionKORAvantAmberon>(u"MENTION");
    ASSERT_TRUE(medias && mentions);
    struct CasMedia {
        const char16_t* Libelle;
        TypeOrigineCreationMedia Origine;
    };
    const CasMedia casMedias[] = {{u"E-Mail", OCM_Pre_Mail},
                                  {u"e-mail", OCM_Pre_Mail},
                                  {u"courrier", OCM_Pre_Lettre},
                                  {u" SMS", OCM_Utilisateur},
                                  {u"Visite", OCM_Utilisateur}};
    for (const CasMedia& c : casMedias) {
        TypeNetMediaKORAvantAmberon s;
        s.Ident = 8;
        s.Code = QStringLiteral("Abc");
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.Envoi = true;
        TypeMedia lu;
        IPtr<IErreur> e;
        medias->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.Code, QStringLiteral("Abc"));
        EXPECT_TRUE(lu.Envoi);
    }
    struct CasMention {
        const char16_t* Libelle;
        TypeOrigineCreationMention Origine;
    };
    const CasMention casMentions[] = {{u"Avertissement de travail", OCMent_Expl_AvertissementDeTravail},
                                      {u"félicitations", OCMent_Expl_Felicitations},
                                      {u"Avertissement de conduite ", OCMent_Utilisateur}};
    for (const CasMention& c : casMentions) {
        TypeNetMentionKORAvantAmberon s;
        s.Ident = 9;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeMention lu;
        IPtr<IErreur> e;
        mentions->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
    }
}

TEST_F(NetListesVieScolaire, AnEmptyTableOfMentionsReceivesTheFourBuiltInMentions) {
    TypeMention m;
    Mentions().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Encouragements");
    const uint32_t encouragements = Mentions().Creer(m);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxMention>(&FBase));
    gestionnaire->CreerArticlesInitiaux(1);
    EXPECT_EQ(Mentions().NombreArticles(), 1u);

    gestionnaire->CreerArticlesInitiaux(0);
    ASSERT_EQ(Mentions().NombreArticles(), 4u);
    EXPECT_EQ(Mentions().GetNumeroParOrigine(OCMent_Expl_Encouragements), encouragements);
    for (uint8_t o = OCMent_Expl_Felicitations; o <= OCMent_Expl_AvertissementDeConduite; ++o) {
        const uint32_t n = Mentions().GetNumeroParOrigine(TypeOrigineCreationMention(o));
        ASSERT_NE(n, 0u) << int(o);
        EXPECT_EQ(Mentions().Contenu(n)->Libelle, QString::fromUtf16(LibellesMentionsPredefinies[o - 1]));
    }
}

TEST_F(NetListesVieScolaire, AKinshipLinkOfAnOlderFileOfAnyProductIsReadFromTheFixedLayout) {
    for (const uint8_t produit : {POV_TEV, POV_KORVANE}) {
        Instancier(produit, V({19, produit}));
        auto* net = Net<TNetLienParenteAmbAvant2000>(u"LIENPARENTE");
        ASSERT_NE(net, nullptr) << int(produit);
        TypeNetLienParenteAmbAvant2000 s;
        s.Ident = 6;
        s.LibelleLong = QStringLiteral("Grand-mère");
        s.LibelleCourt = QStringLiteral("GM");
        s.CodeSconet = QStringLiteral("42");
        TypeLienParente lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.Ident, 6u);
        EXPECT_EQ(lu.LibelleLong, QStringLiteral("Grand-mère"));
        EXPECT_EQ(lu.LibelleCourt, QStringLiteral("GM"));
        // One character only in that layout.
        EXPECT_EQ(lu.CodeSconet, QStringLiteral("4"));
        Instancier(produit, V({18}));
    }
}

} // namespace
} // namespace vsm
