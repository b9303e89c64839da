#include "core/translation/DictionnaireTraductions.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// Texts shown as text in failure messages.
static void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;

namespace {

class DictionnaireTraductions : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FTemp.isValid()); }
    void TearDown() override {
        for (TypeHandleModule m : FModules)
            LibererModule(m);
    }
    QString Fichier(const QString& ANom, const QByteArray& AContenu) {
        const QString chemin = FTemp.path() + "/" + ANom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return chemin;
    }
    TypeHandleModule Module(const QByteArray& AChaines) {
        const TypeHandleModule m = ChargerModuleDeDonnees(Fichier(QString("m%1.FRA").arg(FModules.size()), AChaines));
        EXPECT_NE(m, 0u);
        FModules.append(m);
        return m;
    }
    // A dictionary made on the program alone, then switched to the module.
    IPtr<TDictionnaireTraductions> Dictionnaire(TypeHandleModule AModule, const QString& ADRC = QString()) {
        IPtr<TDictionnaireTraductions> d = Creer<TDictionnaireTraductions>(ADRC);
        EXPECT_TRUE(d->AvantChangementDeLangue(AModule));
        d->ApresChangementDeLangue(AModule);
        return d;
    }

    QTemporaryDir FTemp;
    QList<TypeHandleModule> FModules;
};

TEST_F(DictionnaireTraductions, TextesDuModule) {
    const TypeHandleModule m = Module("<chaines>\n"
                                      "<chaine cle=\"Unite_RS_Ouvrir\">Open</chaine>\n"
                                      "<chaine cle=\"UNITE_RS_OUVRIR\">Second</chaine>\n"
                                      "<chaine cle=\"Unite_RS_Entites\">a &amp; b &lt;c&gt;</chaine>\n"
                                      "<chaine cle=\"Unite_RS_Lignes\">un\ndeux\rtrois</chaine>\n"
                                      "ignored <chaine cle=\"Unite_RS_Accent\">Noël</chaine></chaines>");
    auto d = Dictionnaire(m);
    EXPECT_EQ(d->NombreTraductions(), 4);
    EXPECT_EQ(d->Traduire("unite_rs_ouvrir"), "Open");
    EXPECT_EQ(d->Traduire("Unite_RS_Entites"), "a & b <c>");
    EXPECT_EQ(d->Traduire("Unite_RS_Lignes"), "un\r\ndeux\r\ntrois");
    EXPECT_EQ(d->Traduire("Unite_RS_Accent"), QStringLiteral("Noël"));
    EXPECT_EQ(d->Traduire("Absent"), "");
    EXPECT_EQ(d->ModuleCourant(), m);
}

TEST_F(DictionnaireTraductions, CartesDesChainesDeRessource) {
    const TypeHandleModule m = Module("<chaine cle=\"U_RS_A\">Text A</chaine><chaine cle=\"U_RS_Seul\">Only</chaine>"
                                      "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1033</chaine>");
    const QString drc = Fichier("prog.drc", "#define U_RS_A 65000\r\n"
                                            "#define U_RS_B 65001\r\n"
                                            "#define U_RS_Vide 65002\r\n"
                                            "STRINGTABLE\r\nBEGIN\r\n"
                                            "\tU_RS_A,\t\"Texte A\"\r\n"
                                            "\tU_RS_B,\tL\"ligne\\r\\nsuite \\x00e9 \\\"q\\\" \\\\\"\r\n"
                                            "\tU_RS_Vide,\t\"\"\r\n"
                                            "END\r\n");
    auto d = Dictionnaire(m, drc);
    // In the texts and the map: the module's text, found by name and by identifier.
    EXPECT_EQ(d->TraduireRessource(65000, HInstance()), "Text A");
    EXPECT_EQ(d->Traduire("U_RS_A"), "Text A");
    // Only in the map: the map's text.
    EXPECT_EQ(d->TraduireRessource(65001, HInstance()), QStringLiteral("ligne\r\nsuite é \"q\" \\"));
    EXPECT_EQ(d->Traduire("U_RS_B"), d->TraduireRessource(65001, HInstance()));
    EXPECT_EQ(d->Traduire("U_RS_Vide"), "");
    // Only in the texts: by name only.
    EXPECT_EQ(d->Traduire("U_RS_Seul"), "Only");
    EXPECT_EQ(d->TraduireRessource(65003, HInstance()), "");
    EXPECT_EQ(d->TraduireRessource(65000, m), "");
}

TEST_F(DictionnaireTraductions, IdentifiantDuplique) {
    const QString drc =
        Fichier("double.drc", "#define U_RS_A 65000\r\n#define U_RS_A 65001\r\n"
                              "STRINGTABLE\r\nBEGIN\r\n\tU_RS_A,\t\"A\"\r\n\tU_RS_A,\t\"A\"\r\nEND\r\n");
    try {
        IPtr<TDictionnaireTraductions> d(Creer<TDictionnaireTraductions>(drc));
        FAIL() << "no exception";
    } catch (const EChaineRessourceDupliquee& e) {
        EXPECT_EQ(e.Message(), "Chaîne de ressource dupliquée U_RS_A");
    }
    const QString mauvais = Fichier("mauvais.drc", "#define U_RS_A 6x000\r\n");
    EXPECT_THROW(IPtr<TDictionnaireTraductions>(Creer<TDictionnaireTraductions>(mauvais)), EConvertError);
    // A missing map is no error.
    EXPECT_NO_THROW(IPtr<TDictionnaireTraductions>(Creer<TDictionnaireTraductions>(FTemp.path() + "/absent.drc")));
}

TEST_F(DictionnaireTraductions, ModuleSansTexteRefuse) {
    const TypeHandleModule bon = Module("<chaine cle=\"U_RS_A\">A</chaine>");
    auto d = Dictionnaire(bon);
    for (const QByteArray& contenu : {QByteArray(), QByteArray("<chaines/>")}) {
        EXPECT_FALSE(d->AvantChangementDeLangue(Module(contenu)));
        d->ApresChangementDeLangue(0);
        EXPECT_EQ(d->Traduire("U_RS_A"), "A");
        EXPECT_EQ(d->ModuleCourant(), bon);
    }
}

TEST_F(DictionnaireTraductions, ModuleDeRessourcesCharge) {
    IPtr<TDictionnaireTraductions> programme = Creer<TDictionnaireTraductions>(QString());
    EXPECT_FALSE(programme->ModuleDeRessourcesCharge());
    EXPECT_FALSE(Dictionnaire(Module("<chaine cle=\"U\">u</chaine>"))->ModuleDeRessourcesCharge());
    EXPECT_TRUE(Dictionnaire(Module("<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1036</chaine>"))
                    ->ModuleDeRessourcesCharge());
}

struct TMajuscules : TObjetInterfacable, IPersonnalisationTraductions {
    VSM_INTERFACES(TObjetInterfacable, IPersonnalisationTraductions)
public:
    void PersonnaliserTraduction(QString& AValeur) override { AValeur = AValeur.toUpper(); }
};

TEST_F(DictionnaireTraductions, PersonnalisationEtDiagnostics) {
    const TypeHandleModule m = Module("<chaine cle=\" U_RS_Blanc\">x</chaine>"
                                      "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1036</chaine>"
                                      "<chaine cle=\"U_RS_A\">Autre</chaine>");
    const QString drc =
        Fichier("diag.drc", "#define U_RS_A 65000\r\n#define U_RS_Neuf 65001\r\n"
                            "STRINGTABLE\r\nBEGIN\r\n\tU_RS_A,\t\"Code\"\r\n\tU_RS_Neuf,\t\"N\"\r\nEND\r\n");
    TTraceurTexte traceur;
    IPtr<TDictionnaireTraductions> d = Creer<TDictionnaireTraductions>(drc, &traceur);
    ASSERT_TRUE(d->AvantChangementDeLangue(m));
    d->ApresChangementDeLangue(m);
    traceur.Flux()->SetPosition(0);
    const QByteArray trace =
        QByteArray(reinterpret_cast<const char*>(traceur.Flux()->Memoire()), traceur.Flux()->Size());
    const QString texte = QString::fromUtf8(trace);
    EXPECT_TRUE(texte.contains("    Il y a des espaces en début ou en fin de la clé ' U_RS_Blanc'"))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(
        "    La chaîne de ressource U_RS_A n'a pas la même valeur dans le code et dans la base de traductions"));
    EXPECT_TRUE(texte.contains("        Valeur dans le code : 'Code'"));
    EXPECT_TRUE(texte.contains("    Chaîne de ressource inconnue U_RS_Neuf, valeur 'N'"));

    IPtr<TMajuscules> majuscules = Creer<TMajuscules>();
    d->Personnaliser(majuscules.get());
    EXPECT_EQ(d->Traduire("U_RS_A"), "AUTRE");
}

} // namespace
