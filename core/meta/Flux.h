#pragma once
// Byte streams. A stream moves bytes at its current position and reports how
// many it moved: a short count is the stream's way of refusing. The in-memory
// stream grows as it is written; file and socket streams implement the same
// interface.

#include <QtCore/QByteArray>
#include <cstdint>
#include <memory>

namespace vsm {

enum class TypeOrigineFlux : uint8_t { soDebut, soCourant, soFin };

class TFlux {
public:
    TFlux() = default;
    TFlux(const TFlux&) = delete;
    TFlux& operator=(const TFlux&) = delete;
    virtual ~TFlux();

    // Copies up to ACompte bytes from the position into ATampon; answers the count moved.
    virtual int64_t Read(void* ATampon, int64_t ACompte) = 0;
    // Writes up to ACompte bytes at the position; answers the count taken.
    virtual int64_t Write(const void* ATampon, int64_t ACompte) = 0;
    // Moves the position and answers the new one; a position below 0 is refused (answers -1).
    virtual int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) = 0;
    virtual int64_t Size() const = 0;
    // Cuts or extends the stream (extension with zero bytes); false when refused.
    virtual bool SetSize(int64_t ATaille) = 0;
    // Direct view of the whole content when the stream keeps it in memory, else null.
    virtual const uint8_t* Memoire() const { return nullptr; }

    int64_t Position() { return Seek(0, TypeOrigineFlux::soCourant); }
    void SetPosition(int64_t APosition) { Seek(APosition, TypeOrigineFlux::soDebut); }
    // The bytes between the position and the end (0 when the position is past it).
    int64_t Restant();

    // Copies ACompte bytes from ASource's position to this stream's position;
    // answers the count actually copied.
    int64_t CopierDepuis(TFlux& ASource, int64_t ACompte);
};

class TFluxMemoire : public TFlux {
public:
    TFluxMemoire() = default;
    explicit TFluxMemoire(const QByteArray& ADonnees);
    ~TFluxMemoire() override;

    int64_t Read(void* ATampon, int64_t ACompte) override;
    int64_t Write(const void* ATampon, int64_t ACompte) override;
    int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
    int64_t Size() const override { return FTaille; }
    bool SetSize(int64_t ATaille) override;
    const uint8_t* Memoire() const override { return FDonnees.get(); }

    void Vider();
    QByteArray Octets() const;

private:
    // Grows the buffer (geometrically) to hold at least ACapacite bytes.
    void Reserver(int64_t ACapacite);

    std::unique_ptr<uint8_t[]> FDonnees;
    int64_t FTaille = 0;
    int64_t FCapacite = 0;
    int64_t FPosition = 0;
};

} // namespace vsm
