#pragma once
// Named in-memory streams for imports that read several files of another
// program (a folder of dBase tables, the members of an archive): the files are
// first gathered into one collection, then the import asks it for each file
// by name.
//
// Names are looked up without regard to the case of the 26 letters "A" to "Z"
// only: accented capitals stay as they are, so "É" and "é" name different
// streams. The first stream of a name wins; a later one is refused.

#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vsm {

class TFluxMemoire;

// One named stream.
struct IFluxImportExport : IInterface {
    static constexpr TGUID IID = "{981DE463-F41F-4F5D-9EEE-DD4BBD199869}"_guid;
    // A free text about the stream (empty for the streams the importers gather).
    virtual QString GetDescription() = 0;
    // As a rule the file name without its folder.
    virtual QString GetNom() = 0;
    // The content, read in place; the entry keeps it, the caller never frees it.
    virtual TFluxMemoire* GetFlux() = 0;
    // The date of the file the content came from; 0 when it could not be read.
    virtual TDateTime GetDateFichier() = 0;
};

class TEnumerateurFluxImportExport;

// A collection of named streams, in the order they were added.
struct ICollectionFluxImportExport : IInterface {
    static constexpr TGUID IID = "{7B3ACB5B-4E35-40D6-83D7-40130F392EFF}"_guid;
    virtual int32_t Nombre() = 0;
    // A new walk over the streams in insertion order; the caller owns it.
    virtual std::unique_ptr<TEnumerateurFluxImportExport> GetEnumerator() = 0;
    // The stream at ARang (from 0); null at or beyond Nombre; EListError below 0.
    virtual IPtr<IFluxImportExport> Element(int32_t ARang) = 0;
    // The stream whose name matches ANom; null when there is none.
    virtual IPtr<IFluxImportExport> Trouver(const QString& ANom) = 0;
    // False, the collection unchanged, when a stream of that name is already
    // there (and for a null stream).
    virtual bool Ajouter(IPtr<IFluxImportExport> AFlux) = 0;
    virtual bool Contient(const QString& ANom) = 0;
};

// Walks a snapshot of the collection: MoveNext tells whether a stream
// remains, GetCurrent returns it and advances. Also a range for C++ loops.
class TEnumerateurFluxImportExport {
public:
    explicit TEnumerateurFluxImportExport(std::vector<IPtr<IFluxImportExport>> AFlux) : FFlux(std::move(AFlux)) {}

    bool MoveNext() const { return FIndex < FFlux.size(); }
    IPtr<IFluxImportExport> GetCurrent() { return FFlux[FIndex++]; }

    auto begin() const { return FFlux.begin() + std::ptrdiff_t(FIndex); }
    auto end() const { return FFlux.end(); }

private:
    std::vector<IPtr<IFluxImportExport>> FFlux;
    std::size_t FIndex = 0;
};

class TFluxImportExport : public TObjetInterfacable, public IFluxImportExport {
    VSM_INTERFACES(TObjetInterfacable, IFluxImportExport)
public:
    // Nothing is checked. With ALibererFlux the entry frees AFlux when it goes;
    // without, the stream stays with whoever gave it.
    TFluxImportExport(const QString& ANom, TFluxMemoire* AFlux, bool ALibererFlux, TDateTime ADate,
                      const QString& ADescription);
    ~TFluxImportExport() override;

    QString GetDescription() override { return FDescription; }
    QString GetNom() override { return FNom; }
    TFluxMemoire* GetFlux() override { return FFlux; }
    TDateTime GetDateFichier() override { return FDate; }

private:
    QString FNom;
    TFluxMemoire* FFlux;
    bool FLibererFlux;
    TDateTime FDate;
    QString FDescription;
};

class TCollectionFluxImportExport : public TObjetInterfacable, public ICollectionFluxImportExport {
    VSM_INTERFACES(TObjetInterfacable, ICollectionFluxImportExport)
public:
    TCollectionFluxImportExport() = default;
    ~TCollectionFluxImportExport() override;

    // The key a name is looked up under: "A" to "Z" in lower case, every other character as it is.
    static QString CleRecherche(const QString& ANom);

    int32_t Nombre() override { return int32_t(FListe.size()); }
    std::unique_ptr<TEnumerateurFluxImportExport> GetEnumerator() override;
    IPtr<IFluxImportExport> Element(int32_t ARang) override;
    IPtr<IFluxImportExport> Trouver(const QString& ANom) override;
    bool Ajouter(IPtr<IFluxImportExport> AFlux) override;
    bool Contient(const QString& ANom) override;

private:
    std::vector<IPtr<IFluxImportExport>> FListe;
    QHash<QString, IPtr<IFluxImportExport>> FDictionnaire;
};

} // namespace vsm
