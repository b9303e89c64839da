// The folders of each kind of external file, with and without a registered
// folder configuration, and the table of kinds of a school base.

#include "core/objects/DictionnaireExtensions.h"
#include "exchange/gradesfile/ConfigurationFichierExterne.h"
#include "model/settings/ParametresPropriete.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>

using namespace vsm;

namespace {

const QString Programme = QStringLiteral("/prog/vesmarin/");

// Moves the kinds whose key it knows.
class TRepertoiresEssai : public TObjetInterfacable, public IConfigurationRepertoiresFichiersExternes {
    VSM_INTERFACES(TObjetInterfacable, IConfigurationRepertoiresFichiersExternes)
public:
    QString RepertoireDeCle(const QString& ACle) override { return Repertoires.value(ACle); }
    QHash<QString, QString> Repertoires;
};

class ConfigurationFichierExterne : public ::testing::Test {
protected:
    void SetUp() override { PoserRepertoireProgrammeFichiersExternes(Programme); }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IConfigurationRepertoiresFichiersExternes::IID);
        PoserRepertoireProgrammeFichiersExternes(QString());
    }
    TRepertoiresEssai* Enregistrer() {
        auto* r = Creer<TRepertoiresEssai>();
        TSingletonDictionnaireExtensions::AjouterExtension(IConfigurationRepertoiresFichiersExternes::IID,
                                                           static_cast<IConfigurationRepertoiresFichiersExternes*>(r));
        return r;
    }
};

TEST_F(ConfigurationFichierExterne, FoldersOfEachKind) {
    const struct {
        uint32_t Genre;
        uint32_t Identifiant;
        const char* Racine;
        const char* SousRepertoire;
    } cas[] = {
        {1, 123, "/prog/vesmarin/", "DocJoint/123"},
        {2, 123, "/prog/vesmarin/", "Courrier"},
        {3, 0, "/prog/vesmarin/", "Courriers envoyés"},
        {3, 7, "/prog/vesmarin/", "Courriers envoyés/7"},
        {6, 5, "/prog/vesmarin/", "InternetCategorie/5"},
        {7, 5, "/prog/vesmarin/", "DocJointEtablissement/5"},
        {8, 5, "/prog/vesmarin/", "Rapports import/5"},
        {10, 123, "/prog/vesmarin/", "PHOTO/123"},
        {11, 123, "/prog/vesmarin/", "Originaux"},
        {12, 0, "/prog/vesmarin/", "QUIZ"},
        {0, 123, "", ""},
        {4, 123, "", ""},
        {5, 123, "", ""},
        {9, 123, "", ""},
        {13, 123, "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Genre);
        EXPECT_EQ(TConfigurationFichierExterne::RepertoireRacine(c.Genre), QString::fromUtf8(c.Racine));
        EXPECT_EQ(TConfigurationFichierExterne::SousRepertoire(c.Genre, c.Identifiant),
                  QString::fromUtf8(c.SousRepertoire));
    }
}

TEST_F(ConfigurationFichierExterne, ARegisteredConfigurationMovesOnlyTheKindsWithAKey) {
    TRepertoiresEssai* r = Enregistrer();
    r->Repertoires[QStringLiteral("PHOTO")] = QStringLiteral("/srv/photos");
    r->Repertoires[QStringLiteral("DOCUMENTJOINT")] = QString();
    EXPECT_EQ(TConfigurationFichierExterne::RepertoireRacine(10), QStringLiteral("/srv/photos"));
    // An empty answer, or a key it does not know, leaves the program folder.
    EXPECT_EQ(TConfigurationFichierExterne::RepertoireRacine(1), Programme);
    EXPECT_EQ(TConfigurationFichierExterne::RepertoireRacine(12), Programme);
    // The kinds without key are never asked.
    r->Repertoires[QStringLiteral("Courrier")] = QStringLiteral("/ailleurs");
    EXPECT_EQ(TConfigurationFichierExterne::RepertoireRacine(2), Programme);
}

TEST_F(ConfigurationFichierExterne, TheSchoolBaseTableUsesTheBaseIdentifier) {
    essai::TBaseAmbEssai b;
    b.FBase.ParametresPropriete().SetIdentificateur(123);
    IPtr<IInstanciateurConfigurationFichierExterne> instanciateur(
        Creer<TInstanciateurConfigurationFichierExterneAMB>(&b.FBase));
    TXiFichierExterne& fichiers = b.FBase.Xi<TXiFichierExterne>();
    fichiers.SetInstanciateurConfiguration(instanciateur);

    std::vector<uint32_t> genres;
    for (const auto& [genre, infos] : fichiers.Genres()) {
        genres.push_back(genre);
        EXPECT_EQ(infos->FGenre, genre);
    }
    EXPECT_EQ(genres, (std::vector<uint32_t>{1, 2, 3, 6, 7, 8, 10, 11, 12}));
    EXPECT_EQ(fichiers.GetRepertoireRacine(10), Programme + QStringLiteral("PHOTO/123"));
    EXPECT_EQ(fichiers.GetSousRepertoireGenre(2), QStringLiteral("Courrier"));
    EXPECT_EQ(fichiers.GetRepertoireRacine(4), QString());

    // Read again after the identifier changed (as after reading the base).
    b.FBase.ParametresPropriete().SetIdentificateur(0);
    fichiers.InitialiserConfiguration(QStringLiteral("/bases/ecole.npr"));
    EXPECT_EQ(fichiers.GetRepertoireRacine(3), Programme + QStringLiteral("Courriers envoyés"));
    fichiers.SetInstanciateurConfiguration(nullptr);
}

} // namespace
