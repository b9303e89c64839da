#pragma once
// Field descriptors of a record type, flattened depth-first from its type
// descriptor: names, offsets, sizes, kinds and the compare function, serializer
// and string representation of each field's type. The store builds them once
// per record type and derives its multi-field index comparers from them.

#include "core/meta/ExceptionSerialisable.h"
#include "core/meta/TypeInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vsm {

class TInfoChamp {
public:
    TInfoChamp(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, int32_t ASize, const TTypeInfo* ATypeInfo);

    // True when an enclosing field has a string representation.
    bool Parent_Has_Repr() const;
    // The text of the field's value in the record at AData; never raises.
    QString StrContenuChamp(const void* AData) const;
    // Name, " @", offset, " : ", kind.
    QString ToString() const;

    QString FNomChamp;
    TInfoChamp* FParent;
    int32_t FOffset;
    int32_t FSize; // -1 when the field's type has no descriptor
    const TTypeInfo* FTypeInfo;
    TTypeKind FTypeKind;
    TComparateur_ FComparateur;
    TSerialiseur_ FSerialiseur;
    const TStringReprDecl* FStringRepr;
    // The index names of a one-dimensional static array field.
    QStringList FValeursEnum;
};

using TListeInfoChamps = std::vector<TInfoChamp*>;

enum TypeModeFiltreChamps : uint8_t { mfRaw = 0, mfStd = 1 };

// A growable buffer of strings, each a little-endian 32-bit byte count then UTF-8.
class TDebugStream {
public:
    void AjouterChaine(const QString& AChaine);
    const QByteArray& Donnees() const { return FDonnees; }
    // The strings back; decoding stops at a negative count and never reads past ATaille.
    static QStringList Decoder(const char* ADonnees, int32_t ATaille);

private:
    QByteArray FDonnees;
};

class TInfosChamps {
public:
    static std::unique_ptr<TInfosChamps> CreerInfosChamps(const TTypeInfo* ATypeInfo);
    TInfosChamps() = default;
    TInfosChamps(const TInfosChamps&) = delete;
    TInfosChamps& operator=(const TInfosChamps&) = delete;

    // Case-insensitive; null when absent.
    TInfoChamp* GetInfoChamp(const QString& ANomChamp) const;
    // A name with "[*]" gives one descriptor per index of the array field.
    TListeInfoChamps GetChamps(const QString& ANomChamp) const;
    TListeInfoChamps GetListeChamps() const;
    // The fields whose bytes differ between the two records.
    TListeInfoChamps CompareContenus(const void* AContenu1, const void* AContenu2) const;
    QStringList StrContenu(const void* AData, bool AAvecNomChamp) const;
    void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    QString ToString() const;

    static bool ChampRetenu(const TInfoChamp* AChamp, TypeModeFiltreChamps AFiltre);

private:
    void AjouterChampsDuType(TInfoChamp* AParent, const TTypeInfo* ATypeInfo, int32_t AOffset, const QString& APrefixe,
                             int AProfondeur);
    TInfoChamp* AjouterChamp(std::unique_ptr<TInfoChamp> AChamp);

    std::unordered_map<QString, TInfoChamp*> FChampsParNom;
    std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// An index comparer could not be built.
class EExceptionErreurCreationIndex : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EExceptionErreurCreationIndex)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionErreurCreationIndex, EExceptionSerialisable)

struct TypeComparateur {
    TInfoChamp* FField = nullptr;
    int32_t FOffset = 0;
    TComparateur_ FComparateur = nullptr;
    bool FInverse = false;

    int32_t AppliquerComparateur(const void* A, const void* B) const;
    QString ToString() const;
};

// Compares records field after field, as an index orders them.
class TComparateurChamps {
public:
    // Names of AInfosChamps' fields, each optionally prefixed by "!" for descending order.
    static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const QStringList& AChamps,
                                                                 const TInfosChamps& AInfosChamps);
    static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(const TListeInfoChamps& AInfosChamps);

    // ALevel <= 0: every step; otherwise the first ALevel steps.
    int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel = 0) const;
    TListeInfoChamps CompareContenus_(const void* AContenu1, const void* AContenu2) const;
    TListeInfoChamps CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;
    TListeInfoChamps GetChamps() const;
    QString ToString() const;
    int32_t NbChamps() const { return FNbChamps; }

private:
    std::vector<TypeComparateur> FComparateurs;
    int32_t FNbChamps = 0;
};

bool ChampDansListe(const TInfoChamp* AChamp, const TListeInfoChamps& AListe);
bool ChampsCommuns(const TListeInfoChamps& AListe1, const TListeInfoChamps& AListe2);

} // namespace vsm
