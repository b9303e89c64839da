#pragma once
// A school base with its stored base, for the tests of the stored forms: the
// stored forms of every declared table set up for a product kind and a
// version, the converters of the base being read, the least articles records
// point to, and the messages of a record's errors.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/decl/NetTablesAmb.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace vsm::essai {

inline constexpr TClasseNetDatabaseFormatter ClasseFormatNetEssai =
    ClasseNetDatabaseFormatter("TNetFormatterFormesStockees", 0x4E56, 3, true);

inline TypeVersion V(std::vector<uint8_t> ANumeros) { return TypeVersion(std::move(ANumeros), QString()); }

class TBaseNetEssai : public TBaseAmbEssai {
public:
    TBaseNetEssai() {
        FNetBase =
            Creer<TNetBase>(&FBase,
                            IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                &ClasseFormatNetEssai, std::vector<const TClasseNetFormatter*>{&ClasseFormatNetEssai})),
                            QStringLiteral(".npr"));
    }
    ~TBaseNetEssai() { FNetBase->Detruire(); }

    // The stored forms of every declared table, for that product kind and
    // version (a version equal to the current one changes nothing).
    void Instancier(uint8_t AProduit, const TypeVersion& AVersion) {
        FNetBase->SetGenreProduit(AProduit);
        FNetBase->SetVersion(AVersion, false);
        for (const TDeclarationNet& d : NetTablesAmb())
            d.Instancier(FNetBase);
    }
    // The stored form of that section, null when there is none of class TNet.
    template <class TNet = TNetXi>
    TNet* Net(const char16_t* ASection) {
        return dynamic_cast<TNet*>(FNetBase->GetNetTableParNom(QString::fromUtf16(ASection)));
    }
    // The converters of the base being read, made when missing.
    TDictionnaireConvertisseurs& Convertisseurs() {
        if (!FNetBase->Convertisseurs())
            FNetBase->CreerConvertisseurs();
        return *FNetBase->Convertisseurs();
    }
    // The stored forms set up for a version no test uses, so that the next
    // Instancier sets them up again whatever its version.
    void Reinitialiser() { Instancier(POV_NONASSIGNE, V({1, 2, 3})); }
    // The class of the stored form of that section, without its namespace;
    // empty when there is none.
    QString ClasseNet(const char16_t* ASection) {
        TNetXi* net = Net(ASection);
        return net ? net->ClassName() : QString();
    }
    // Which layout a file of that kind and version gets for a section: the
    // class of its stored form, empty for none.
    struct TCasDisposition {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char16_t* Section;
        const char* Classe;
    };
    void VerifierDispositions(std::initializer_list<TCasDisposition> ACas) {
        for (const TCasDisposition& c : ACas) {
            Reinitialiser();
            Instancier(c.Produit, V(c.Version));
            QStringList version;
            for (uint8_t n : c.Version)
                version << QString::number(n);
            EXPECT_EQ(ClasseNet(c.Section), QString::fromLatin1(c.Classe))
                << QString::fromUtf16(c.Section).toStdString() << " of product kind " << int(c.Produit) << ", version "
                << version.join(QLatin1Char('.')).toStdString();
        }
    }

    template <class TXi>
    uint32_t Ident(uint32_t ANumero) {
        return FBase.Xi<TXi>().IdentDeNumero(ANumero);
    }
    // The details under a record's top error.
    static QStringList Messages(const IPtr<IErreur>& AErreur) {
        QStringList m;
        if (AErreur)
            for (int32_t i = 0; i < AErreur->NombreResultats(); ++i)
                m << AErreur->Resultats()[i]->Message();
        return m;
    }

    TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
    TNetBase* FNetBase = nullptr;
};

} // namespace vsm::essai
