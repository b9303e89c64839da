#pragma once
// Stacks and queues of 32-bit numbers kept in pages of 10 values, and the
// program-wide current base number with its save and restore stack.

#include <cstdint>
#include <vector>

namespace vsm {

class TStockage {
public:
    // Last in first out when AStockageFILO, first in first out otherwise.
    explicit TStockage(bool AStockageFILO) : FStockageFILO(AStockageFILO) {}
    virtual ~TStockage();

    void Add(uint32_t AValeur);
    // Appends the values of another store in order; nothing for no store.
    void Add(const TStockage* AAutre);
    bool Encore() const { return FNombre != 0; }
    uint32_t Len() const { return FNombre; }
    // Removes and returns the next value; 0 when empty.
    uint32_t Extraire();
    void Vider();

    uint32_t Nombre() const { return FNombre; }
    uint32_t NbPages() const { return FNbPages; }
    bool StockageFILO() const { return FStockageFILO; }

    static constexpr uint32_t kValeursParPage = 10;

private:
    void Redimensionner(uint32_t ANbPages);

    uint32_t FNombre = 0;
    uint32_t FNbPages = 0;
    std::vector<uint32_t> FTableStockage;
    bool FStockageFILO;
};

class TPile : public TStockage {
public:
    TPile() : TStockage(true) {}
};

// The number of the open school base that the services work on (main thread).
uint32_t BaseCourante();
// Makes ANumero current and returns it.
uint32_t DefinirBaseCourante(uint32_t ANumero);
// Pushes the current number.
void SauverBaseCourante();
// Pops the last saved number and makes it current (returning it); with
// nothing saved, changes nothing and returns 0.
uint32_t RestaurerBaseCourante();

// Saves the current base for a scope and restores it at the end.
class TSauvegardeBaseCourante {
public:
    TSauvegardeBaseCourante() { SauverBaseCourante(); }
    ~TSauvegardeBaseCourante() { RestaurerBaseCourante(); }
    TSauvegardeBaseCourante(const TSauvegardeBaseCourante&) = delete;
    TSauvegardeBaseCourante& operator=(const TSauvegardeBaseCourante&) = delete;
};

} // namespace vsm
