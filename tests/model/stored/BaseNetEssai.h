#pragma once
// A school base with its stored base, for the tests of the stored forms: the
// stored forms of every declared table set up for a product kind and a
// version, the converters of the base being read, the least articles records
// point to, and the messages of a record's errors.

#include "model/stored/decl/NetTablesAmb.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <QtCore/QStringList>
#include <vector>

namespace vsm::essai {

inline constexpr TClasseNetDatabaseFormatter ClasseFormatNetEssai =
    ClasseNetDatabaseFormatter("TNetFormatterFormesStockees", 0x4E56, 3, true);

inline TypeVersion V(std::vector<uint8_t> ANumeros) { return TypeVersion(std::move(ANumeros), QString()); }

class TBaseNetEssai : public TBaseAmbEssai {
public:
    TBaseNetEssai() {
        FNetBase = Creer<TNetBase>(&FBase,
                                   IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                       &ClasseFormatNetEssai,
                                       std::vector<const TClasseNetFormatter*>{&ClasseFormatNetEssai})),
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
