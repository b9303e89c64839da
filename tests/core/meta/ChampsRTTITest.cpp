#include "core/meta/ChampsRTTI.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Comparateurs.h"
#include "core/meta/InfosGlobales.h"
#include "core/meta/Serialiseurs.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace vsm;

namespace {

enum class TypeJour : uint8_t { Lundi, Mardi, Mercredi };
inline constexpr const char* NomsJours[] = {"Lundi", "Mardi", "Mercredi"};
inline constexpr TTypeInfo TypeInfoJour{.Kind = tkEnumeration,
                                        .Nom = "TypeJour",
                                        .Taille = 1,
                                        .OrdType = TOrdType::otUByte,
                                        .MinValue = 0,
                                        .MaxValue = 2,
                                        .NomsValeurs = NomsJours};
inline constexpr TTypeInfo TypeInfoIndice1a5{
    .Kind = tkInteger, .Nom = "1..5", .Taille = 1, .OrdType = TOrdType::otUByte, .MinValue = 1, .MaxValue = 5};

struct TNote {
    int32_t Valeur;
    uint16_t Coef;
};
inline constexpr TChampType ChampsNote[] = {{"Valeur", offsetof(TNote, Valeur), &TypeInfoInteger},
                                            {"Coef", offsetof(TNote, Coef), &TypeInfoWord}};
inline constexpr TTypeInfo TypeInfoNote{
    .Kind = tkRecord, .Nom = "TNote", .Taille = sizeof(TNote), .Champs = ChampsNote};

// A type that shows itself as a text of its own.
QString ReprCode(const void* p) { return QStringLiteral("#%1").arg(*static_cast<const uint16_t*>(p)); }
inline constexpr TStringReprDecl StringReprCode{"TStringReprCode", &ReprCode, &FromStrinReprParDefaut};
inline constexpr TTypeInfo TypeInfoCode{.Kind = tkInteger,
                                        .Nom = "TCode",
                                        .Taille = 2,
                                        .OrdType = TOrdType::otUWord,
                                        .MinValue = 0,
                                        .MaxValue = 65535,
                                        .DefaultStringRepr = &StringReprCode};

struct TEleve {
    uint32_t Numero;
    QString Nom;
    TNote Note;
    uint16_t ParJour[3];
    TNote Notes[5];
    uint16_t Code;
    uint8_t Grille[2][2];
    TBytes Photo;
    int64_t SansType;
};
inline constexpr TDimensionType DimensionsJour[] = {{&TypeInfoJour, 0, 2}};
inline constexpr TTypeInfo TypeInfoParJour{.Kind = tkArray,
                                           .Nom = "array[TypeJour] of Word",
                                           .Taille = 6,
                                           .Dimensions = DimensionsJour,
                                           .TypeElement = &TypeInfoWord,
                                           .TailleElement = 2};
inline constexpr TDimensionType Dimensions1a5[] = {{&TypeInfoIndice1a5, 1, 5}};
inline constexpr TTypeInfo TypeInfoNotes{.Kind = tkArray,
                                         .Nom = "array[1..5] of TNote",
                                         .Taille = int32_t(sizeof(TNote) * 5),
                                         .Dimensions = Dimensions1a5,
                                         .TypeElement = &TypeInfoNote,
                                         .TailleElement = int32_t(sizeof(TNote))};
inline constexpr TDimensionType DimensionsGrille[] = {{&TypeInfoByte, 0, 1}, {&TypeInfoByte, 0, 1}};
inline constexpr TTypeInfo TypeInfoGrille{.Kind = tkArray,
                                          .Nom = "array[0..1, 0..1] of Byte",
                                          .Taille = 4,
                                          .Dimensions = DimensionsGrille,
                                          .TypeElement = &TypeInfoByte,
                                          .TailleElement = 1};
inline constexpr TChampType ChampsEleve[] = {
    {"Numero", offsetof(TEleve, Numero), &TypeInfoCardinal}, {"Nom", offsetof(TEleve, Nom), &TypeInfoString},
    {"Note", offsetof(TEleve, Note), &TypeInfoNote},         {"ParJour", offsetof(TEleve, ParJour), &TypeInfoParJour},
    {"Notes", offsetof(TEleve, Notes), &TypeInfoNotes},      {"Code", offsetof(TEleve, Code), &TypeInfoCode},
    {"Grille", offsetof(TEleve, Grille), &TypeInfoGrille},   {"Photo", offsetof(TEleve, Photo), &TypeInfoTBytes},
    {"SansType", offsetof(TEleve, SansType), nullptr},
};
inline constexpr TTypeInfo TypeInfoEleve{
    .Kind = tkRecord, .Nom = "TEleve", .Taille = sizeof(TEleve), .Champs = ChampsEleve};

QStringList Noms(const TListeInfoChamps& AChamps) {
    QStringList r;
    for (TInfoChamp* c : AChamps)
        r << (c ? c->FNomChamp : QStringLiteral("(nil)"));
    return r;
}

TEleve EleveExemple() {
    TEleve e{};
    e.Numero = 7;
    e.Nom = QStringLiteral("Zoé");
    e.Note = {15, 2};
    e.Code = 12;
    return e;
}

} // namespace

TEST(ChampsRTTI, FieldsFlattenedDepthFirst) {
    auto infos = TInfosChamps::CreerInfosChamps(&TypeInfoEleve);
    QStringList attendus = {"Numero",
                            "Nom",
                            "Note",
                            "Note.Valeur",
                            "Note.Coef",
                            "ParJour",
                            "ParJour[Lundi]",
                            "ParJour[Mardi]",
                            "ParJour[Mercredi]",
                            "Notes",
                            "Notes[0]",
                            "Notes[0].Valeur",
                            "Notes[0].Coef",
                            "Notes[1]",
                            "Notes[1].Valeur",
                            "Notes[1].Coef",
                            "Notes[2]",
                            "Notes[2].Valeur",
                            "Notes[2].Coef",
                            "Notes[3]",
                            "Notes[3].Valeur",
                            "Notes[3].Coef",
                            "Notes[4]",
                            "Notes[4].Valeur",
                            "Notes[4].Coef",
                            "Code",
                            "Grille",
                            "Photo",
                            "SansType"};
    EXPECT_EQ(Noms(infos->GetListeChamps()), attendus);

    TInfoChamp* coef = infos->GetInfoChamp(QStringLiteral("notes[3].COEF"));
    ASSERT_NE(coef, nullptr);
    EXPECT_EQ(coef->FOffset, int32_t(offsetof(TEleve, Notes) + 3 * sizeof(TNote) + offsetof(TNote, Coef)));
    EXPECT_EQ(coef->FParent->FNomChamp, QStringLiteral("Notes[3]"));
    EXPECT_EQ(coef->ToString(), QStringLiteral("Notes[3].Coef @%1 : tkInteger").arg(coef->FOffset));

    TInfoChamp* sansType = infos->GetInfoChamp(QStringLiteral("SansType"));
    EXPECT_EQ(sansType->FSize, -1);
    EXPECT_EQ(sansType->FTypeKind, tkUnknown);
    EXPECT_EQ(sansType->FComparateur, nullptr);
    EXPECT_EQ(infos->GetInfoChamp(QStringLiteral("Absent")), nullptr);

    EXPECT_EQ(infos->GetInfoChamp(QStringLiteral("Photo"))->FComparateur, &TBaseComparer::ComparerBlob);
    EXPECT_TRUE(infos->GetInfoChamp(QStringLiteral("Grille"))->FValeursEnum.isEmpty());
}

TEST(ChampsRTTI, StarExpansion) {
    auto infos = TInfosChamps::CreerInfosChamps(&TypeInfoEleve);
    EXPECT_EQ(
        Noms(infos->GetChamps(QStringLiteral("Notes[*].Valeur"))),
        QStringList({"Notes[0].Valeur", "Notes[1].Valeur", "Notes[2].Valeur", "Notes[3].Valeur", "Notes[4].Valeur"}));
    EXPECT_TRUE(infos->GetChamps(QStringLiteral("Nom[*].X")).empty());
    EXPECT_EQ(Noms(infos->GetChamps(QStringLiteral("Absent"))), QStringList({"(nil)"}));
}

TEST(ChampsRTTI, ChangedFieldsAndTexts) {
    auto infos = TInfosChamps::CreerInfosChamps(&TypeInfoEleve);
    TEleve a = EleveExemple(), b = EleveExemple();
    b.Note.Coef = 3;
    EXPECT_EQ(Noms(infos->CompareContenus(&a, &b)), QStringList({"Note", "Note.Coef"}));

    EXPECT_EQ(infos->GetInfoChamp(QStringLiteral("Code"))->StrContenuChamp(&a), QStringLiteral("#12"));
    EXPECT_EQ(infos->GetInfoChamp(QStringLiteral("Nom"))->StrContenuChamp(&a), QStringLiteral("Zoé"));
    QStringList texte = infos->StrContenu(&a, true);
    EXPECT_EQ(texte[0], QStringLiteral("Numero:7"));
    EXPECT_EQ(texte[3], QStringLiteral("Note.Valeur:15"));

    TDebugStream noms;
    infos->AjouterNomsChamps(noms, mfStd);
    QStringList std_ = TDebugStream::Decoder(noms.Donnees().constData(), int32_t(noms.Donnees().size()));
    EXPECT_FALSE(std_.contains(QStringLiteral("Note @8 : tkRecord"))) << "records show their fields instead";
    TDebugStream brut;
    infos->AjouterNomsChamps(brut, mfRaw);
    EXPECT_EQ(TDebugStream::Decoder(brut.Donnees().constData(), int32_t(brut.Donnees().size())).size(),
              infos->GetListeChamps().size());
    TDebugStream inexistant;
    infos->AjouterContenuInexistant(inexistant, mfRaw);
    EXPECT_EQ(TDebugStream::Decoder(inexistant.Donnees().constData(), int32_t(inexistant.Donnees().size())).first(),
              QStringLiteral("<>"));
}

TEST(ChampsRTTI, DebugStreamDecodesWithinItsBytes) {
    TDebugStream d;
    d.AjouterChaine(QStringLiteral("été"));
    d.AjouterChaine(QString());
    QByteArray o = d.Donnees();
    EXPECT_EQ(TDebugStream::Decoder(o.constData(), int32_t(o.size())), QStringList({"été", ""}));
    // A count running past the end stops the decoding instead of reading beyond.
    QByteArray abime = QByteArray::fromHex("0200000061620f000000616263");
    EXPECT_EQ(TDebugStream::Decoder(abime.constData(), int32_t(abime.size())), QStringList({"ab"}));
    QByteArray negatif = QByteArray::fromHex("ffffffff61");
    EXPECT_TRUE(TDebugStream::Decoder(negatif.constData(), int32_t(negatif.size())).isEmpty());
}

TEST(ComparateurChamps, OrdersByFieldsAndDirection) {
    auto infos = TInfosChamps::CreerInfosChamps(&TypeInfoEleve);
    auto c = TComparateurChamps::CreerDepuisChamps({QStringLiteral("!Note.Valeur"), QStringLiteral("Numero")}, *infos);
    EXPECT_EQ(c->ToString(), QStringLiteral("[!Note.Valeur, Numero]"));
    TEleve a = EleveExemple(), b = EleveExemple();
    b.Note.Valeur = 12;
    b.Numero = 1;
    EXPECT_LT(c->ComparerArticles(&a, &b), 0) << "descending on the first field";
    b.Note.Valeur = a.Note.Valeur;
    EXPECT_GT(c->ComparerArticles(&a, &b), 0);
    EXPECT_EQ(c->ComparerArticles(&a, &b, 1), 0) << "level 1 ignores the second field";
    EXPECT_EQ(Noms(c->CompareContenus_(&a, &b)), QStringList({"Numero"}));

    auto parInfos = TComparateurChamps::CreerDepuisInfosChamps({infos->GetInfoChamp(QStringLiteral("Nom")), nullptr});
    EXPECT_EQ(parInfos->ToString(), QStringLiteral("[Nom, (nil)]"));
    b.Nom = QStringLiteral("ZOÉ");
    EXPECT_EQ(parInfos->ComparerArticles(&a, &b), 0) << "strings compare without case";
    EXPECT_TRUE(parInfos->CompareContenusGaranti_(&a, &b).empty());
}

TEST(ComparateurChamps, BuildErrors) {
    auto infos = TInfosChamps::CreerInfosChamps(&TypeInfoEleve);
    struct {
        const char* Champ;
        const char* Message;
    } const cas[] = {
        {"!Inconnu",
         "Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : "},
        {"Grille", "Erreur lors de la création de l'index : par de comparateur pour le champ \"Grille\""},
    };
    for (const auto& c : cas) {
        try {
            TComparateurChamps::CreerDepuisChamps({QString::fromUtf8(c.Champ)}, *infos);
            ADD_FAILURE() << c.Champ;
        } catch (const EExceptionErreurCreationIndex& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
}

TEST(InfosGlobales, AnswersByDeclarationThenKind) {
    static constexpr TTypeInfo TypeInfoEnum2{
        .Kind = tkEnumeration, .Nom = "TEnum2", .Taille = 2, .OrdType = TOrdType::otUWord, .MaxValue = 300};
    static constexpr TTypeInfo TypeInfoRecordVide{.Kind = tkRecord, .Nom = "TVide"};
    EXPECT_EQ(ComparateurDuType(&TypeInfoJour, 1), &TBaseComparer::ComparerByte);
    EXPECT_EQ(ComparateurDuType(&TypeInfoEnum2, 2), nullptr);
    EXPECT_EQ(ComparateurDuType(&TypeInfoString, 24), &TBaseComparer::ComparerTexte);
    EXPECT_EQ(ComparateurDuType(&TypeInfoShortString, 256), &TBaseComparer::ComparerShortTexte);
    EXPECT_EQ(ComparateurDuType(&TypeInfoCardinal, 4), &TBaseComparer::ComparerCardinal);
    EXPECT_EQ(ComparateurDuType(&TypeInfoShortInt, 1), &TBaseComparer::ComparerShortInt);
    EXPECT_EQ(SerialiseurDuType(&TypeInfoString, 24), &TBaseSerialiseur::SerialiserString);
    EXPECT_EQ(SerialiseurDuType(&TypeInfoSmallInt, 2), &TBaseSerialiseur::SerialiserSmallInt);
    EXPECT_EQ(SerialiseurDuType(&TypeInfoTDateTime, 8), &TBaseSerialiseur::SerialiserTDateTime);
    EXPECT_EQ(StringReprDuType(&TypeInfoCode, 2), &StringReprCode);
    EXPECT_EQ(StringReprDuType(&TypeInfoInteger, 4), nullptr);

    int avant = TInfosGlobalesComparateurs::NombreEntrees();
    EXPECT_EQ(ComparateurDuType(&TypeInfoRecordVide, 0), nullptr);
    EXPECT_EQ(TInfosGlobalesComparateurs::NombreEntrees(), avant + 1) << "none is kept";
    EXPECT_EQ(ComparateurDuType(&TypeInfoRecordVide, 0), nullptr);
    EXPECT_EQ(TInfosGlobalesComparateurs::NombreEntrees(), avant + 1);
}
