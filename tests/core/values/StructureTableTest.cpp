#include "core/values/StructureTable.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// The external-file table as it declares itself.
void DeclarerFichiersExternes(TStructureTable& AStructure) {
    auto* ident = new TStructureChampCardinal("IDENT");
    ident->SetNullInterdit(true);
    auto* genre = new TStructureChampCardinal("GENRE");
    genre->SetNullInterdit(true);
    auto* chemin = new TStructureChampChaine("CHEMINRELATIF", 255);
    chemin->SetNullInterdit(true);
    AStructure.AjouterChamp(ident);
    AStructure.AjouterChamp(genre);
    AStructure.AjouterChamp(chemin);
    AStructure.AjouterChamp(new TStructureChampInteger("TAILLE"));
    AStructure.AjouterChamp(new TStructureChampChaine("CHECKSUM", 65));
    AStructure.SetClePrimaire(new TStructureContraintePK("PK", {ident}));
    AStructure.AjouterIndex(new TStructureIndex("IDX", true, {genre, chemin}));
}

TEST(StructureTableTest, DeclarationsFollowTheDialect) {
    const struct {
        TypeFormatSpecifiqueSQL Format;
        const char* Ident;
    } cas[] = {{FSSQL_Aucun, "INTEGER NOT NULL"},
               {FSSQL_MySQL, "INTEGER UNSIGNED NOT NULL"},
               {FSSQL_Oracle, "INTEGER NOT NULL"}};
    for (const auto& c : cas) {
        TStructureTable t("FICHIERSEXTERNES", c.Format);
        DeclarerFichiersExternes(t);
        EXPECT_EQ(t.ChampDeNom("IDENT")->GetDeclaration(), QLatin1String(c.Ident));
        EXPECT_EQ(t.ChampDeNom("CHEMINRELATIF")->GetDeclaration(), QStringLiteral("VARCHAR (255) NOT NULL"));
        EXPECT_EQ(t.ChampDeNom("TAILLE")->GetDeclaration(), QStringLiteral("INTEGER"));
        EXPECT_EQ(t.ChampDeNom("CHECKSUM")->GetDeclaration(), QStringLiteral("VARCHAR (65)"));
        EXPECT_EQ(t.NombreChamps(), 5);
        EXPECT_EQ(t.ClePrimaire()->GetChamp(0), t.Champ(0));
        EXPECT_EQ(t.Index(0)->NombreChamps(), 2);
        EXPECT_TRUE(t.Index(0)->Unique());
        EXPECT_EQ(t.Index(0)->GetChamp(2), nullptr);
        EXPECT_EQ(t.ChampDeNom("ABSENT"), nullptr);
    }
}

TEST(StructureTableTest, ValuesRenderAsLiterals) {
    const struct {
        TypeFormatSpecifiqueSQL Format;
        const char16_t* Valeur;
        const char16_t* Litteral;
    } cas[] = {
        {FSSQL_Aucun, u"l'école", u"'l''école'"},  {FSSQL_MySQL, u"l'école", u"'l''école'"},
        {FSSQL_Oracle, u"l'école", u"'l''école'"}, {FSSQL_MySQL, u"a\\b", u"'a\\\\b'"},
        {FSSQL_Aucun, u"a\\b", u"'a\\b'"},         {FSSQL_Oracle, u"a\r\nb", u"'a\\nb'"},
        {FSSQL_MySQL, u"a\r\nb", u"'a\r\nb'"},
    };
    for (const auto& c : cas) {
        TStructureTable t("T", c.Format);
        DeclarerFichiersExternes(t);
        TStructureChamp* chemin = t.ChampDeNom("CHEMINRELATIF");
        chemin->SetValeur(QString::fromUtf16(c.Valeur));
        EXPECT_EQ(chemin->GetValeur(), QString::fromUtf16(c.Litteral));
    }

    TStructureTable t("T");
    DeclarerFichiersExternes(t);
    t.ChampDeNom("IDENT")->SetValeur(4294967295u);
    EXPECT_EQ(t.ChampDeNom("IDENT")->GetValeur(), QStringLiteral("4294967295"));
    t.ChampDeNom("TAILLE")->SetValeur(-12);
    EXPECT_EQ(t.ChampDeNom("TAILLE")->GetValeur(), QStringLiteral("-12"));
    // A kind ignores the values of other types.
    TStructureChamp* checksum = t.ChampDeNom("CHECKSUM");
    checksum->SetValeur("abc");
    checksum->SetValeur(true);
    checksum->SetValeur(7u);
    EXPECT_EQ(checksum->GetValeur(), QStringLiteral("'abc'"));
    t.ChampDeNom("IDENT")->SetValeur("12");
    EXPECT_EQ(t.ChampDeNom("IDENT")->GetValeur(), QStringLiteral("4294967295"));
}

TEST(StructureTableTest, ANewPrimaryKeyReplacesTheOldOne) {
    TStructureTable t("T");
    DeclarerFichiersExternes(t);
    t.SetClePrimaire(new TStructureContraintePK("PK2", {t.Champ(1), t.Champ(2)}));
    EXPECT_EQ(t.ClePrimaire()->Nom(), QStringLiteral("PK2"));
    EXPECT_EQ(t.ClePrimaire()->NombreChamps(), 2);
    EXPECT_EQ(t.AjouterIndex(new TStructureIndex("IDX2", false, {t.Champ(3)})), 1);
}

} // namespace
