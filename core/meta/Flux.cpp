#include "core/meta/Flux.h"

#include <algorithm>
#include <cstring>

namespace vsm {

TFlux::~TFlux() = default;

int64_t TFlux::Restant() {
    int64_t reste = Size() - Position();
    return reste > 0 ? reste : 0;
}

int64_t TFlux::CopierDepuis(TFlux& ASource, int64_t ACompte) {
    if (ACompte <= 0)
        return 0;
    if (const uint8_t* memoire = ASource.Memoire()) {
        int64_t debut = ASource.Position();
        int64_t disponible = std::min(ACompte, std::max<int64_t>(0, ASource.Size() - debut));
        int64_t ecrit = Write(memoire + debut, disponible);
        ASource.SetPosition(debut + ecrit);
        return ecrit;
    }
    uint8_t tampon[65536];
    int64_t total = 0;
    while (total < ACompte) {
        int64_t morceau = std::min<int64_t>(ACompte - total, int64_t(sizeof tampon));
        int64_t lu = ASource.Read(tampon, morceau);
        if (lu <= 0)
            break;
        int64_t ecrit = Write(tampon, lu);
        total += ecrit;
        if (ecrit < lu)
            break;
    }
    return total;
}

TFluxMemoire::TFluxMemoire(const QByteArray& ADonnees) {
    Write(ADonnees.constData(), ADonnees.size());
    FPosition = 0;
}

TFluxMemoire::~TFluxMemoire() = default;

void TFluxMemoire::Reserver(int64_t ACapacite) {
    if (ACapacite <= FCapacite)
        return;
    int64_t capacite = std::max<int64_t>({ACapacite, FCapacite * 2, 256});
    std::unique_ptr<uint8_t[]> donnees(new uint8_t[size_t(capacite)]);
    if (FTaille > 0)
        std::memcpy(donnees.get(), FDonnees.get(), size_t(FTaille));
    FDonnees = std::move(donnees);
    FCapacite = capacite;
}

int64_t TFluxMemoire::Read(void* ATampon, int64_t ACompte) {
    if (ACompte <= 0 || FPosition >= FTaille)
        return 0;
    int64_t n = std::min(ACompte, FTaille - FPosition);
    std::memcpy(ATampon, FDonnees.get() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

int64_t TFluxMemoire::Write(const void* ATampon, int64_t ACompte) {
    if (ACompte <= 0)
        return 0;
    int64_t fin = FPosition + ACompte;
    if (fin > FTaille) {
        Reserver(fin);
        // A gap left by a position past the end reads as zeros.
        if (FPosition > FTaille)
            std::memset(FDonnees.get() + FTaille, 0, size_t(FPosition - FTaille));
        FTaille = fin;
    }
    std::memcpy(FDonnees.get() + FPosition, ATampon, size_t(ACompte));
    FPosition = fin;
    return ACompte;
}

int64_t TFluxMemoire::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
    int64_t base = AOrigine == TypeOrigineFlux::soDebut     ? 0
                   : AOrigine == TypeOrigineFlux::soCourant ? FPosition
                                                            : FTaille;
    int64_t cible = base + ADecalage;
    if (cible < 0)
        return -1;
    FPosition = cible;
    return FPosition;
}

bool TFluxMemoire::SetSize(int64_t ATaille) {
    if (ATaille < 0)
        return false;
    if (ATaille > FTaille) {
        Reserver(ATaille);
        std::memset(FDonnees.get() + FTaille, 0, size_t(ATaille - FTaille));
    }
    FTaille = ATaille;
    if (FPosition > ATaille)
        FPosition = ATaille;
    return true;
}

void TFluxMemoire::Vider() {
    FTaille = 0;
    FPosition = 0;
}

QByteArray TFluxMemoire::Octets() const {
    return QByteArray(reinterpret_cast<const char*>(FDonnees.get()), qsizetype(FTaille));
}

} // namespace vsm
