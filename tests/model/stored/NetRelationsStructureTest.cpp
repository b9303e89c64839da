// The stored forms of the structure relations: present from 20 in platform
// and grades files, the older timetable layout of the ministry-teacher links,
// and the references whose table the relation's kind chooses.

#include "model/stored/NetTableAmb_RelationsStructure.h"
#include "model/tables/TableAmb_Classe.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsStructure : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetRelationsStructure, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_AMBERON, {19, 0, 0, 0}, u"RELATIONGROUPECOMPOSANTE", ""},
         {POV_KORVANE, {19, 0, 0, 0}, u"RELATIONPARTIESDECLASSE", ""},
         {POV_TEV, {3}, u"RELATIONGROUPEDIVISIONGEP", "TNetRelationGroupeDivisionGEP"},
         {POV_TEV,
          {19, 0, 0, 0},
          u"RELATIONPROFESSEURPROFESSEURGEP",
          "TNetRelationProfesseurProfesseurGEPTEVAvantAmberon"},
         {POV_KORVANE, {19, 9}, u"RELATIONPROFESSEURPROFESSEURGEP", ""},
         {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONPROFESSEURPROFESSEURGEP", "TNetRelationProfesseurProfesseurGEP"},
         {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONGROUPEELEVEGEP", "TNetRelationGroupeEleveGEP"}});
}

TEST_F(NetRelationsStructure, FixedLayoutsHaveTheirWidthsInTheFile) {
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFESSEURPROFESSEURGEP"),
                                             TypeNetRelationProfesseurProfesseurGEPTEVAvantAmberon()),
              34);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONGROUPEDIVISIONGEP"), TypeNetRelationGroupeDivisionGEP()),
              13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONGROUPEELEVEGEP"), TypeNetRelationGroupeEleveGEP()), 12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONGROUPECOMPOSANTE"), TypeNetRelationGroupeComposante()), 13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPARTIESDECLASSE"), TypeNetRelationPartiesDeClasse()), 14);
}

TEST_F(NetRelationsStructure, AComponentIsAClassOrElseAClassPart) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetRelationGroupeComposante>(u"RELATIONGROUPECOMPOSANTE");
    ASSERT_NE(net, nullptr);
    const uint32_t classe = FArticles.Classe(QStringLiteral("3A"));
    TypeNetRelationGroupeComposante s;
    s.GenreComposante = TypeGenreRessource::Classe;
    s.IdentComposante = Ident<TXiClasse>(classe);
    TypeRelationGroupeComposante d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroComposante, classe);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiGroupe - IDENT = 0")});

    // A room or a teacher as component is looked for among the class parts.
    for (TypeGenreRessource genre : {TypeGenreRessource::Salle, TypeGenreRessource::Professeur}) {
        s.GenreComposante = genre;
        e = nullptr;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroComposante, 0u);
        EXPECT_TRUE(Messages(e).contains(
            QStringLiteral("Article inexistant TXiPartieDeClasse - IDENT = %1").arg(s.IdentComposante)))
            << Messages(e).join(QLatin1Char('|')).toStdString();
    }

    // Writing makes the same choice.
    d.GenreComposante = TypeGenreRessource::Classe;
    d.NumeroComposante = classe;
    e = nullptr;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentComposante, Ident<TXiClasse>(classe));
}

TEST_F(NetRelationsStructure, AMinistryGroupRelationFindsItsGroupByKind) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetRelationGroupeDivisionGEP>(u"RELATIONGROUPEDIVISIONGEP");
    ASSERT_NE(net, nullptr);
    struct Cas {
        TypeGenreRelationRessourceGEP Genre;
        QStringList Erreurs;
    };
    const Cas cas[] = {{tgr_ClassePartie,
                        {QStringLiteral("Article inexistant TXiDivisionGEP - IDENT = 4"),
                         QStringLiteral("Article inexistant TXiDivisionGEP - IDENT = 5")}},
                       {tgr_GroupeComposante,
                        {QStringLiteral("Article inexistant TXiDivisionGEP - IDENT = 5"),
                         QStringLiteral("Article inexistant TXiGroupeGEP - IDENT = 4")}}};
    for (const Cas& c : cas) {
        TypeNetRelationGroupeDivisionGEP s;
        s.GenreRelationRessourceGEP = c.Genre;
        s.IdentGroupe = 4;
        s.IdentDivision = 5;
        TypeRelationGroupeDivisionGEP d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        QStringList m = Messages(e);
        m.sort();
        EXPECT_EQ(m, c.Erreurs) << int(c.Genre);
        EXPECT_EQ(d.GenreRelationRessourceGEP, c.Genre);
    }
}

} // namespace
} // namespace vsm
