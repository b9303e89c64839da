#include "store/types/I_FluxImportExport.h"

#include "core/containers/DynArray.h"
#include "core/meta/Flux.h"

namespace vsm {

TFluxImportExport::TFluxImportExport(const QString& ANom, TFluxMemoire* AFlux, bool ALibererFlux, TDateTime ADate,
                                     const QString& ADescription)
    : FNom(ANom), FFlux(AFlux), FLibererFlux(ALibererFlux), FDate(ADate), FDescription(ADescription) {}

TFluxImportExport::~TFluxImportExport() {
    if (FLibererFlux)
        delete FFlux;
}

TCollectionFluxImportExport::~TCollectionFluxImportExport() = default;

QString TCollectionFluxImportExport::CleRecherche(const QString& ANom) {
    QString cle = ANom;
    for (QChar& c : cle)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return cle;
}

std::unique_ptr<TEnumerateurFluxImportExport> TCollectionFluxImportExport::GetEnumerator() {
    return std::make_unique<TEnumerateurFluxImportExport>(FListe);
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::Element(int32_t ARang) {
    if (ARang < 0)
        ErreurIndexListe(ARang);
    if (ARang >= Nombre())
        return nullptr;
    return FListe[std::size_t(ARang)];
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::Trouver(const QString& ANom) {
    return FDictionnaire.value(CleRecherche(ANom));
}

bool TCollectionFluxImportExport::Ajouter(IPtr<IFluxImportExport> AFlux) {
    if (!AFlux)
        return false;
    const QString cle = CleRecherche(AFlux->GetNom());
    if (FDictionnaire.contains(cle))
        return false;
    FListe.push_back(AFlux);
    FDictionnaire.insert(cle, std::move(AFlux));
    return true;
}

bool TCollectionFluxImportExport::Contient(const QString& ANom) { return FDictionnaire.contains(CleRecherche(ANom)); }

} // namespace vsm
