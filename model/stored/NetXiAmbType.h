#pragma once
// The stored forms of the school tables: the record a base file holds for a
// table (its references held as the referenced articles' idents) and the
// conversions between it and the table's in-memory record (references held
// as article numbers).
//
// TNetXiAmbType<T, TNet> is the form of a table's current layout, the only
// one ever written; TNetXiAmbTypeAncien<T, TNet> the form of an older layout,
// only ever read; TNetXiCommunProduitsType<T, TNet> the current form of a
// table common to every product. Each table's classes derive from these and
// give ConvertirNetEnType (and ConvertirTypeEnNet for a current layout); most
// are generated from model/stored/decl.
//
// The kind of change a conversion is given: 0 creation, 1 modification, 2
// deletion. A record read from a base file is converted as a creation, one
// written to it as a modification; a caller that knows better (a command of
// another kind) says so with SetGenreConversion first.

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/meta/Resultat.h"
#include "store/commands/NetXiAmb.h"
#include "store/net/NetXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TBaseXiAmb;

// --- References between stored and in-memory records

// The number of the article of ATable whose ident is AIdent. A 0 on a
// reference that is not required gives 0 silently. A 0 on a required
// reference, or an ident that names no article (ATable null: none does),
// gives ADefaut when AAvecDefaut, else 0 and a child error
// "Article inexistant <referenced table's class> - IDENT = <AIdent>" under the
// record's top error "Erreur conversion déserialisation <ATableConvertie's
// class>" ("Table obsolète et supprimée" when ATableConvertie is null),
// which the first failing reference creates and the later ones join.
uint32_t ConvertirIdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                                bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie);
// The other way, for writing: " - Numero = <ANumero>" under
// "Erreur conversion sérialisation <class>".
uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                                bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie);

// A reference whose table depends on a kind: the table the base associates
// with value AGenre of enumeration AEnumeration. A kind without table gives 0
// and the child error AErreurGenre under the record's top error; otherwise as
// the two above.
uint32_t ConvertirIdentEnNumeroParGenre(TBaseXi* ABase, const TTypeInfo* AEnumeration, uint32_t AGenre,
                                        const char16_t* AErreurGenre, uint32_t AIdent, bool AObligatoire,
                                        IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie);
uint32_t ConvertirNumeroEnIdentParGenre(TBaseXi* ABase, const TTypeInfo* AEnumeration, uint32_t AGenre,
                                        const char16_t* AErreurGenre, uint32_t ANumero, bool AObligatoire,
                                        IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie);

// Adds ATexte to the record's errors, under "Erreur conversion déserialisation
// <section> (<AClasseNet>)" when reading, "Erreur conversion sérialisation
// <section>" when writing, unless the errors already have their head.
void AjouterErreurLecture(const TNetXi& ANet, const char16_t* AClasseNet, const QString& ATexte,
                          IPtr<IErreur>& AErreur);
void AjouterErreurEcriture(const TNetXi& ANet, const QString& ATexte, IPtr<IErreur>& AErreur);

// A reference by kind taken for the admitted kinds only (AAdmis): another kind
// gives 0 and the error ATexte as above (ALecture: reading). An admitted kind
// is translated in the base's table of that kind, 0 being an error.
uint32_t ConvertirParGenreAdmis(const TNetXi& ANet, const char16_t* AClasseNet, bool ALecture,
                                const TTypeInfo* AEnumeration, uint32_t AGenre, bool AAdmis, const char16_t* ATexte,
                                uint32_t AValeur, IPtr<IErreur>& AErreur);

// The kinds of change handed to the conversions.
inline constexpr uint8_t GenreConversionCreation = 0;
inline constexpr uint8_t GenreConversionModification = 1;
inline constexpr uint8_t GenreConversionSuppression = 2;

// What the stored forms of both families share: the kind of change of the
// next conversions and the reach of the referenced tables.
class TConversionNet {
public:
    // The kind of the next conversions; -1 (the default) for the direction's
    // own kind (creation when reading, modification when writing).
    void SetGenreConversion(int32_t AGenre) { FGenre = AGenre; }
    int32_t GenreConversion() const { return FGenre; }

protected:
    uint8_t GenreLecture() const { return FGenre < 0 ? GenreConversionCreation : uint8_t(FGenre); }
    uint8_t GenreEcriture() const { return FGenre < 0 ? GenreConversionModification : uint8_t(FGenre); }

private:
    int32_t FGenre = -1;
};

// A stored table of the school base. The school base is kept as such (null
// when the store is another one, as in some tests).
class TNetXiAmbConversions : public TNetXiAmb, public TConversionNet {
public:
    TNetXiAmbConversions(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, const QString& ANom,
                         TXiClientServeur_* AXi, TBaseXi* ABaseXi);

    TBaseXiAmb* BaseAmb() const { return FBaseAmb; }

private:
    TBaseXiAmb* FBaseAmb;
};

// A stored table of a table common to every product: it keeps no school base.
// Bases of the planning product below 8.0.2 have no check word before their
// records.
class TNetXiCommunProduits : public TNetXiTrans, public TConversionNet {
public:
    using TNetXiTrans::TNetXiTrans;
    TypeOptionsNetTable OptionsParDefaut() const override;
    // The options of a base of that product and version.
    static TypeOptionsNetTable OptionsFormat(uint8_t AProduit, const TypeVersion& AVersion);
};

namespace detail {
// The serializer of a stored record's description.
IPtr<ISerialisateurParametre> SerialisateurNet(const TTypeInfo* ATypeInfo, int32_t ATaille, uint32_t AOptions);
// An older layout is never written.
[[noreturn]] void EcritureDispositionAncienne(const QString& ANom);
} // namespace detail

// The current layout of a table: read and written.
template <class T, class TNet, class TBase>
class TNetXiTypeCourant : public TBase {
public:
    using TBase::TBase;
    using TypeMemoire = T;
    using TypeStocke = TNet;

    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override {
        return detail::SerialisateurNet(TypeInfoDe(static_cast<const TNet*>(nullptr)), int32_t(sizeof(TNet)), AOptions);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur, bool) override {
        AErreur = nullptr;
        ConvertirNetEnType(*static_cast<const TNet*>(AStocke), *static_cast<T*>(AEnregistrement), AErreur,
                           this->GenreLecture());
    }
    // The stored record starts empty: nothing of an earlier record stays.
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                               bool) override {
        AErreur = nullptr;
        TNet& stocke = *static_cast<TNet*>(AStocke);
        stocke = TNet();
        ConvertirTypeEnNet(*static_cast<const T*>(AEnregistrement), stocke, AErreur, 0, this->GenreEcriture());
    }

    virtual void ConvertirNetEnType(const TNet& ASource, T& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) = 0;
    virtual void ConvertirTypeEnNet(const T& ASource, TNet& ADestination, IPtr<IErreur>& AErreur, uint32_t ANumero,
                                    uint8_t AGenre) = 0;
};

// An older layout of a table: only read. Writing through it raises
// EAbstractError; nothing asks for it, as a base is written in its current
// layouts.
template <class T, class TNet, class TBase>
class TNetXiTypeAncien : public TBase {
public:
    using TBase::TBase;
    using TypeMemoire = T;
    using TypeStocke = TNet;

    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override {
        return detail::SerialisateurNet(TypeInfoDe(static_cast<const TNet*>(nullptr)), int32_t(sizeof(TNet)), AOptions);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur, bool) override {
        AErreur = nullptr;
        ConvertirNetEnType(*static_cast<const TNet*>(AStocke), *static_cast<T*>(AEnregistrement), AErreur,
                           this->GenreLecture());
    }
    void ConvertirVersStockage(const void*, void*, IPtr<IErreur>&, void*, bool) override {
        detail::EcritureDispositionAncienne(this->Nom());
    }

    virtual void ConvertirNetEnType(const TNet& ASource, T& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) = 0;
};

template <class T, class TNet>
using TNetXiAmbType = TNetXiTypeCourant<T, TNet, TNetXiAmbConversions>;
template <class T, class TNet>
using TNetXiAmbTypeAncien = TNetXiTypeAncien<T, TNet, TNetXiAmbConversions>;
template <class T, class TNet>
using TNetXiCommunProduitsType = TNetXiTypeCourant<T, TNet, TNetXiCommunProduits>;
template <class T, class TNet>
using TNetXiCommunProduitsTypeAncien = TNetXiTypeAncien<T, TNet, TNetXiCommunProduits>;

// The older scrambled login and password of grades files, compared without
// case nor accents as those files did.
TypeLoginChiffre LoginAncien(const uint32_t (&AValeurs)[17]);
TypeMotDePasseChiffre MotDePasseAncien(const uint32_t (&AValeurs)[7]);

} // namespace vsm
