// The infirmary's catalogue of medical information items (built-in items and
// their protection, lookups by kind and label) and the items held in the
// students' medical files.

#include "model/tables/TableAmb_InfoMedicale.h"
#include "model/tables/TableAmb_RelationDossierInfoMedical.h"

#include "model/tables/decl/ReferencesEleve.h"
#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class InfosMedicales : public ::testing::Test {
protected:
    TXiInfoMedicale& Infos() { return FBase.Xi<TXiInfoMedicale>("InfoMedicale"); }
    TXiRelationDossierInfoMedical& Relations() {
        return FBase.Xi<TXiRelationDossierInfoMedical>("RelationDossierInfoMedical");
    }

    uint32_t Info(TypeGenreInfoMedicale AGenre, const QString& ALibelle, bool AAlimentaire = false,
                  TypeOrigineCreationInfoMedicale AOrigine = OCIFM_Utilisateur) {
        TypeInfoMedicale i;
        Infos().InitialiserArticle(i);
        i.TypeInfo = AGenre;
        i.Libelle = ALibelle;
        i.Alimentaire = AAlimentaire;
        i.OrigineCreation = AOrigine;
        return Infos().Creer(i);
    }
    uint32_t Dossier() {
        TypeDossierMedical d;
        return FBase.Xi<TXiDossierMedical>("DossierMedical").Creer(d);
    }
    uint32_t Relation(uint32_t ADossier, uint32_t AInfo, TDateTime ARappel = 0) {
        TypeRelationDossierInfoMedical r;
        Relations().InitialiserArticle(r);
        r.NumeroDossierMedical = ADossier;
        r.NumeroInfoMedicale = AInfo;
        r.DateRappel = ARappel;
        return Relations().Creer(r);
    }

    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST_F(InfosMedicales, UnNouvelArticleEstDeLUtilisateur) {
    TypeInfoMedicale i;
    i.OrigineCreation = OCIFM_Pre_Allergene_Lait;
    i.Libelle = QStringLiteral("reste");
    Infos().InitialiserArticle(i);
    EXPECT_EQ(i.OrigineCreation, OCIFM_Utilisateur);
    EXPECT_TRUE(i.Libelle.isEmpty());
}

TEST_F(InfosMedicales, ArticlesPredefinisProteges) {
    const uint32_t tetanos = Info(IFM_Vaccination, QStringLiteral("Tétanos"), false, OCIFM_Pre_Vaccin_Tetanos);
    const uint32_t lait = Info(IFM_Allergie, QStringLiteral("Lait"), true, OCIFM_Pre_Allergene_Lait);
    const uint32_t chats = Info(IFM_Allergie, QStringLiteral("Poils de chat"));
    Infos().ProtegerArticle(tetanos);
    Infos().ProtegerArticle(lait);

    for (uint32_t n : {tetanos, lait}) {
        EXPECT_FALSE(Infos().EstModifiable(n));
        EXPECT_FALSE(Infos().EstSupprimable(n));
    }
    EXPECT_TRUE(Infos().EstModifiable(chats));
    EXPECT_TRUE(Infos().EstSupprimable(chats));

    // A number that designates no item is not protected, so a later item
    // that takes it stays the user's to change.
    Infos().ProtegerArticle(chats + 1);
    EXPECT_TRUE(Infos().EstModifiable(Info(IFM_Restriction, QStringLiteral("Sans porc"))));

    Infos().Vider();
    EXPECT_EQ(Infos().NombreArticles(), 0u);
    EXPECT_EQ(Info(IFM_Allergie, QStringLiteral("Lait")), tetanos);
    EXPECT_TRUE(Infos().EstModifiable(tetanos));
    EXPECT_TRUE(Infos().EstSupprimable(tetanos));
}

TEST_F(InfosMedicales, IndexUniques) {
    Info(IFM_Allergie, QStringLiteral("Lait"), true, OCIFM_Pre_Allergene_Lait);
    // One built-in item per origin, whatever its label.
    EXPECT_THROW(Info(IFM_Allergie, QStringLiteral("Lactose"), true, OCIFM_Pre_Allergene_Lait),
                 EExceptionCreationImpossible);
    // Same kind and label, case aside: refused; same label in another kind: accepted.
    EXPECT_THROW(Info(IFM_Allergie, QStringLiteral("LAIT")), EExceptionCreationImpossible);
    EXPECT_NE(Info(IFM_Restriction, QStringLiteral("Lait")), 0u);
    // The user's items stay out of the index of built-in items.
    Info(IFM_Allergie, QStringLiteral("Kiwi"));
    Info(IFM_Allergie, QStringLiteral("Fraise"));
    EXPECT_EQ(Infos().IndexOrigineCreation()->Nombre(), 1u);
}

TEST_F(InfosMedicales, ChercherParGenreEtLibelle) {
    const uint32_t ror = Info(IFM_Vaccination, QStringLiteral("ROR"));
    const uint32_t hepatite = Info(IFM_Vaccination, QStringLiteral("Hépatite B"));
    const uint32_t oeuf = Info(IFM_Allergie, QStringLiteral("Oeuf"));
    const uint32_t halal = Info(IFM_Restriction, QStringLiteral("Halal"));
    const uint32_t tetanos = Info(IFM_Vaccination, QStringLiteral("Tétanos "));
    struct Cas {
        TypeGenreInfoMedicale genre;
        const char16_t* libelle;
        bool approche;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {IFM_Vaccination, u"ROR", false, ror},
        {IFM_Vaccination, u"ror", false, ror},
        {IFM_Vaccination, u" ROR ", false, 0},
        {IFM_Vaccination, u"Tétanos", false, 0},
        // Both labels trimmed once the entry is found.
        {IFM_Vaccination, u"tetanos\t", true, tetanos},
        {IFM_Vaccination, u"tetanos", true, tetanos},
        {IFM_Vaccination, u"Hépatite B", false, hepatite},
        {IFM_Vaccination, u"Hepatite B", false, 0},
        {IFM_Vaccination, u"HEPATITE b", true, hepatite},
        {IFM_Allergie, u"oeuf", true, oeuf},
        // Never an item of another kind, though its label matches.
        {IFM_Allergie, u"ROR", true, 0},
        {IFM_Allergie, u"Halal", true, 0},
        {IFM_Restriction, u"Oeuf", false, 0},
        {IFM_Restriction, u"HALAL", true, halal},
        // Only the first entry at or after the key is compared.
        {IFM_Vaccination, u"Hep", true, 0},
        {IFM_Vaccination, u"", true, 0},
        // The key is not trimmed: a leading blank places it before every label.
        {IFM_Vaccination, u" ror", true, 0},
    };
    for (const Cas& c : cas) {
        const QString libelle = QString::fromUtf16(c.libelle);
        EXPECT_EQ(Infos().ChercherParGenreEtLibelle(c.genre, libelle, c.approche), c.attendu) << libelle.toStdString();
        if (!c.approche) {
            EXPECT_EQ(Infos().GetNumeroParGenreEtLibelle(c.genre, libelle), c.attendu) << libelle.toStdString();
        }
    }
}

TEST_F(InfosMedicales, ListesParGenre) {
    const uint32_t tetanos = Info(IFM_Vaccination, QStringLiteral("Tétanos"));
    const uint32_t bcg = Info(IFM_Vaccination, QStringLiteral("BCG"));
    const uint32_t ror = Info(IFM_Vaccination, QStringLiteral("ROR"));
    const uint32_t soja = Info(IFM_Allergie, QStringLiteral("Soja"), true);
    const uint32_t arachide = Info(IFM_Allergie, QStringLiteral("arachide"), true);

    EXPECT_EQ(Vecteur(Infos().ListerParGenre(IFM_Vaccination)), (std::vector<uint32_t>{bcg, ror, tetanos}));
    EXPECT_EQ(Vecteur(Infos().ListerParGenre(IFM_Allergie)), (std::vector<uint32_t>{arachide, soja}));
    EXPECT_TRUE(Infos().ListerParGenre(IFM_Restriction).empty());
    EXPECT_EQ(Infos().NombreParGenre(IFM_Vaccination), 3u);
    EXPECT_EQ(Infos().NombreParGenre(IFM_Restriction), 0u);

    EXPECT_EQ(Infos().GetRangPremierDeGenre(IFM_Vaccination), 1u);
    EXPECT_EQ(Infos().GetRangPremierDeGenre(IFM_Allergie), 4u);
    EXPECT_EQ(Infos().GetRangPremierDeGenre(IFM_Restriction), 0u);
}

TEST_F(InfosMedicales, LecturesDUnArticleAbsent) {
    const uint32_t soja = Info(IFM_Allergie, QStringLiteral("Soja"), true);
    EXPECT_TRUE(Infos().EstDeGenre(soja, IFM_Allergie));
    EXPECT_FALSE(Infos().EstDeGenre(soja, IFM_Vaccination));
    EXPECT_TRUE(Infos().EstAlimentaire(soja));
    EXPECT_EQ(Infos().GetLibelle(soja), QStringLiteral("Soja"));
    for (uint32_t absent : {0u, soja + 1}) {
        // Vaccination is the zero kind: an absent item is still of no kind.
        EXPECT_FALSE(Infos().EstDeGenre(absent, IFM_Vaccination));
        EXPECT_FALSE(Infos().EstAlimentaire(absent));
        EXPECT_TRUE(Infos().GetLibelle(absent).isEmpty());
    }
}

TEST_F(InfosMedicales, RelationsDUnDossier) {
    const uint32_t bcg = Info(IFM_Vaccination, QStringLiteral("BCG"));
    const uint32_t soja = Info(IFM_Allergie, QStringLiteral("Soja"), true);
    const uint32_t pollen = Info(IFM_Allergie, QStringLiteral("Pollen"));
    const uint32_t arachide = Info(IFM_Allergie, QStringLiteral("Arachide"), true);
    const uint32_t d1 = Dossier(), d2 = Dossier();
    const uint32_t r1 = Relation(d1, arachide);
    const uint32_t r2 = Relation(d1, soja);
    const uint32_t r3 = Relation(d1, bcg, 46000);
    const uint32_t r4 = Relation(d1, pollen);
    const uint32_t r5 = Relation(d2, soja);

    EXPECT_EQ(Relations().GetNumero(d1, soja), r2);
    EXPECT_EQ(Relations().GetNumero(d2, bcg), 0u);
    EXPECT_EQ(Vecteur(Relations().ListerParDossier(d1)), (std::vector<uint32_t>{r3, r2, r4, r1}));
    EXPECT_EQ(Vecteur(Relations().ListerInfosDeDossier(d1)), (std::vector<uint32_t>{bcg, soja, pollen, arachide}));
    EXPECT_EQ(Vecteur(Relations().ListerParInfoMedicale(soja)), (std::vector<uint32_t>{r2, r5}));
    EXPECT_EQ(Vecteur(Relations().ListerParDossierEtGenre(d1, IFM_Allergie)), (std::vector<uint32_t>{r2, r4, r1}));
    EXPECT_TRUE(Relations().ListerParDossierEtGenre(d2, IFM_Restriction).empty());

    struct Cas {
        bool alimentaires, trier;
        std::vector<uint32_t> attendu;
    };
    const Cas cas[] = {
        {false, false, {soja, pollen, arachide}},
        {false, true, {arachide, pollen, soja}},
        {true, false, {soja, arachide}},
        {true, true, {arachide, soja}},
    };
    for (const Cas& c : cas) {
        TCardinalDynArray liste;
        Relations().ListerInfosDeDossierParGenre(d1, IFM_Allergie, c.alimentaires, c.trier, liste);
        EXPECT_EQ(Vecteur(liste), c.attendu) << c.alimentaires << c.trier;
    }

    EXPECT_EQ(Relations().GetDateRappel(r3), 46000.0);
    EXPECT_EQ(Relations().GetDateRappelDe(bcg, d1), 46000.0);
    EXPECT_EQ(Relations().GetDateRappelDe(bcg, d2), 0.0);
    EXPECT_EQ(Relations().GetDateRappelDe(bcg, d2 + 1), 0.0);
    EXPECT_EQ(Relations().GetDateRappelDe(pollen + 1, d1), 0.0);
    EXPECT_EQ(Relations().GetDateRappel(r5 + 1), 0.0);
}

TEST_F(InfosMedicales, RelationsRefusees) {
    const uint32_t soja = Info(IFM_Allergie, QStringLiteral("Soja"), true);
    const uint32_t d = Dossier();
    Relation(d, soja);
    EXPECT_THROW(Relation(d, soja), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(0, soja), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(d, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(d + 1, soja), EExceptionReferencementInvalide);
    // An item held in a file cannot be deleted.
    EXPECT_THROW(Infos().Supprimer(soja), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
