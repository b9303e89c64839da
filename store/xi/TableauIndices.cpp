#include "store/xi/TableauIndices.h"

#include "core/meta/Formatter.h"

#include <algorithm>

namespace vsm {

TTableauIndices::TTableauIndices(int32_t AIncrement, bool ALiberationAutomatique)
    : TObjetSerialisable(ALiberationAutomatique), FIncrement(AIncrement) {}

TTableauIndices::~TTableauIndices() { Vider(); }

void TTableauIndices::Vider() {
    FValeurs.clear();
    FValeurs.shrink_to_fit();
    FCapacite = 0;
    FNombre = 0;
}

void TTableauIndices::Redimensionner(int32_t ACapacite) {
    FCapacite = ACapacite;
    if (ACapacite == 0) {
        FValeurs.clear();
        FValeurs.shrink_to_fit();
        return;
    }
    FValeurs.resize(std::size_t(ACapacite), 0);
}

void TTableauIndices::GarantirCapacite(int32_t ANombre) {
    int32_t capacite = FCapacite;
    while (capacite < ANombre)
        capacite += Pas();
    if (capacite != FCapacite)
        Redimensionner(capacite);
}

uint32_t TTableauIndices::GetElement0(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= FNombre)
        throw ERangeError(QStringLiteral("Indice hors limites (%1)").arg(AIndex));
    return FValeurs[std::size_t(AIndex)];
}

int32_t TTableauIndices::PositionDe(uint32_t AValeur) const {
    int32_t lo = 0, hi = FNombre + 1;
    while (lo + 1 < hi) {
        const int32_t mid = (lo + hi) / 2;
        const uint32_t v = FValeurs[std::size_t(mid - 1)];
        if (v >= AValeur)
            hi = mid;
        if (AValeur >= v)
            lo = mid;
    }
    return hi;
}

bool TTableauIndices::Trouver(uint32_t AValeur, int32_t& APosition) const {
    if (FNombre == 0) {
        APosition = 1;
        return false;
    }
    APosition = PositionDe(AValeur);
    return APosition <= FNombre && FValeurs[std::size_t(APosition - 1)] == AValeur;
}

bool TTableauIndices::ChercherSequentiel(uint32_t AValeur, int32_t& APosition) const {
    for (int32_t i = 0; i < FNombre; ++i) {
        if (FValeurs[std::size_t(i)] == AValeur) {
            APosition = i + 1;
            return true;
        }
    }
    return false;
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
    int32_t position;
    if (Trouver(AValeur, position))
        return false;
    GarantirCapacite(FNombre + 1);
    auto debut = FValeurs.begin() + (position - 1);
    std::move_backward(debut, FValeurs.begin() + FNombre, FValeurs.begin() + FNombre + 1);
    *debut = AValeur;
    ++FNombre;
    return true;
}

void TTableauIndices::AjouterValeurs(std::span<const uint32_t> AValeurs) {
    for (const uint32_t v : AValeurs)
        Ajouter(v);
}

bool TTableauIndices::AjouterEnFin(uint32_t AValeur) {
    GarantirCapacite(FNombre + 1);
    FValeurs[std::size_t(FNombre++)] = AValeur;
    return true;
}

void TTableauIndices::SupprimerPosition(int32_t APosition) {
    if (APosition < 1 || APosition > FNombre)
        return;
    std::move(FValeurs.begin() + APosition, FValeurs.begin() + FNombre, FValeurs.begin() + (APosition - 1));
    FValeurs[std::size_t(FNombre - 1)] = 0;
    --FNombre;
    if (FNombre == FCapacite - Pas())
        Redimensionner(FCapacite - Pas());
}

bool TTableauIndices::Retirer(uint32_t AValeur) {
    int32_t position;
    if (!Trouver(AValeur, position))
        return false;
    SupprimerPosition(position);
    return true;
}

void TTableauIndices::SupprimerDoublons() {
    TTableauIndices uniques(16, false);
    for (int32_t i = 0; i < FNombre; ++i) {
        int32_t position;
        if (!uniques.ChercherSequentiel(FValeurs[std::size_t(i)], position))
            uniques.AjouterEnFin(FValeurs[std::size_t(i)]);
    }
    Vider();
    Concatener(uniques);
}

void TTableauIndices::Assigner(const TTableauIndices& ASource) {
    if (&ASource == this)
        return;
    Vider();
    FCapacite = ASource.FCapacite;
    FNombre = ASource.FNombre;
    FValeurs = ASource.FValeurs;
}

void TTableauIndices::Fusionner(const TTableauIndices& ASource) {
    if (&ASource == this)
        return;
    if (FCapacite == 0) {
        Assigner(ASource);
        return;
    }
    GarantirCapacite(FNombre + ASource.FNombre);
    int32_t i = 0, j = 0; // 0-based here
    while (j < ASource.FNombre) {
        const uint32_t s = ASource.FValeurs[std::size_t(j)];
        while (i < FNombre && FValeurs[std::size_t(i)] < s)
            ++i;
        if (i < FNombre && FValeurs[std::size_t(i)] == s) {
            ++j;
        } else if (i < FNombre) {
            std::move_backward(FValeurs.begin() + i, FValeurs.begin() + FNombre, FValeurs.begin() + FNombre + 1);
            FValeurs[std::size_t(i)] = s;
            ++FNombre;
            ++i;
            ++j;
        } else {
            const int32_t reste = ASource.FNombre - j;
            std::copy_n(ASource.FValeurs.begin() + j, reste, FValeurs.begin() + FNombre);
            FNombre += reste;
            break;
        }
    }
}

void TTableauIndices::RetirerValeurs(const TTableauIndices& ASource) {
    if (FNombre == 0)
        return;
    const std::vector<uint32_t> valeurs = ASource.VersTableau();
    for (const uint32_t v : valeurs)
        Retirer(v);
}

void TTableauIndices::Concatener(const TTableauIndices& ASource) {
    if (FCapacite == 0) {
        Assigner(ASource);
        return;
    }
    if (ASource.FNombre == 0)
        return;
    const std::vector<uint32_t> valeurs = ASource.VersTableau();
    GarantirCapacite(FNombre + int32_t(valeurs.size()));
    std::copy(valeurs.begin(), valeurs.end(), FValeurs.begin() + FNombre);
    FNombre += int32_t(valeurs.size());
}

bool TTableauIndices::ContientUnDe(const TTableauIndices& ASource) const {
    int32_t i = 0, j = 0;
    while (i < FNombre && j < ASource.FNombre) {
        const uint32_t a = FValeurs[std::size_t(i)], b = ASource.FValeurs[std::size_t(j)];
        if (a == b)
            return true;
        if (a < b)
            ++i;
        else
            ++j;
    }
    return false;
}

std::unique_ptr<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& ASource) const {
    auto r = std::make_unique<TTableauIndices>(ASource.FIncrement, false);
    int32_t i = 0, j = 0;
    while (i < FNombre && j < ASource.FNombre) {
        const uint32_t a = FValeurs[std::size_t(i)], b = ASource.FValeurs[std::size_t(j)];
        if (a == b) {
            r->AjouterEnFin(a);
            ++i;
            ++j;
        } else if (a < b) {
            ++i;
        } else {
            ++j;
        }
    }
    return r;
}

void TTableauIndices::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    AFormatter->EcrireInteger(FNombre);
    for (int32_t i = 0; i < FNombre; ++i)
        AFormatter->EcrireCardinal(FValeurs[std::size_t(i)]);
}

void TTableauIndices::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    Vider();
    if (FIncrement == 0)
        FIncrement = 16;
    int32_t nombre = 0;
    if (AFormatter->LireInteger(nombre) < 0)
        return;
    // Every value takes at least four bytes: a count the stream cannot hold is
    // refused before anything is allocated.
    int64_t reste = -1;
    if (TFlux* flux = AFormatter->Flux())
        reste = flux->Size() - flux->Position();
    if (nombre < 0 || (reste >= 0 && int64_t(nombre) > reste / 4))
        throw EReadError(QStringLiteral("Nombre de valeurs invalide : %1").arg(nombre));
    const int32_t pas = Pas();
    Redimensionner(nombre % pas == 0 ? nombre : (nombre / pas + 1) * pas);
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t v = 0;
        if (AFormatter->LireCardinal(v) < 0) {
            nombre = i;
            break;
        }
        FValeurs[std::size_t(i)] = v;
    }
    FNombre = nombre;
    const auto debut = FValeurs.begin(), fin = FValeurs.begin() + FNombre;
    if (std::adjacent_find(debut, fin, [](uint32_t a, uint32_t b) { return a >= b; }) != fin) {
        std::sort(debut, fin);
        const auto finUniques = std::unique(debut, fin);
        std::fill(finUniques, fin, 0u);
        FNombre = int32_t(finUniques - debut);
    }
}

void TTableauIndices::DeclarerInstanciateurs(const TClasseObjetSerialisable*, IMetaInfoClasse* AMetaInfoClasse) {
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurTableauIndices>()));
    AMetaInfoClasse->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurTableauIndices>()));
}

TObjetInterfacable* TInstanciateurTableauIndices::Instancier() { return InstancierObjet(false); }

TObjetSerialisable* TInstanciateurTableauIndices::InstancierObjet(bool ALiberationAutomatique) {
    return Creer<TTableauIndices>(16, ALiberationAutomatique);
}

} // namespace vsm
