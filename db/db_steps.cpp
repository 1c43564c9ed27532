// Resources of this library hold the structure steps under ":/db/<scope>/".
namespace korvane_db { int stepsLinked = 1; }
