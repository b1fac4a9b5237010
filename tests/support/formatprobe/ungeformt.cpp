// A file the layout check must refuse: two statements on a line, an indent of two.
int summe(int a,int b){ int s=a+b; return s; }
